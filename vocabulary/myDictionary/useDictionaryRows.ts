// The rows of My Dictionary as the screen shows them, rebuilt when the course, the schedule or
// the saved words change.
import { useMemo } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { useHydratedCatalog } from '../../course/catalogHooks';
import { REVIEW_SCHEDULE } from '../review';
import { dictionaryRows, type DictionaryRow } from './myDictionary';
import { PERSONAL_VOCABULARY } from '../personal';

export interface DictionaryRowsView {
  rows: DictionaryRow[];
  /** The saved words or the course are still on their way. */
  loading: boolean;
  /** The saved words could not be read. */
  failed: boolean;
  retry: () => void;
}

export function useDictionaryRows(): DictionaryRowsView {
  const { t, languageCode } = useStrings();
  const catalog = useHydratedCatalog();
  const { schedule } = useStore(useService(REVIEW_SCHEDULE));
  const personal = useService(PERSONAL_VOCABULARY);
  const { words, status } = useStore(personal);
  const rows = useMemo(
    () =>
      dictionaryRows(catalog.units, schedule, words, languageCode, {
        lesson: (lesson) => t('myDictionaryLessonSource', { lesson }),
        cloudDictionary: t('customVocabTitle'),
      }),
    [catalog.units, schedule, words, languageCode, t],
  );
  // A course that failed to load leaves the saved words to show.
  const courseLoading = !catalog.isCatalogHydrated && catalog.error === null;
  return { rows, loading: status === 'loading' || courseLoading, failed: status === 'failed', retry: personal.retry };
}

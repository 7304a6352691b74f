import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { Icon } from '../../base/ui/Icon';
import { PERSONAL_VOCABULARY } from '../personal';
import styles from './MyDictionary.module.css';

/** One line while the next personal lesson is being written, or why it could not be, with a way to try again. */
export function LessonStatus() {
  const { t } = useStrings();
  const personal = useService(PERSONAL_VOCABULARY);
  const { generating, generationFailure } = useStore(personal);
  if (generating) {
    return (
      <p className={styles.status} role="status">
        <Icon name="autorenew" className={styles.spinning} />
        {t('customVocabGenerating')}
      </p>
    );
  }
  if (!generationFailure) return null;
  return (
    <p className={styles.status} role="alert" data-failed>
      {t(generationFailure === 'wordsNeedEdit' ? 'customVocabLessonNeedsEdits' : 'customVocabLessonFailed')}
      <button type="button" className={styles.secondary} onClick={personal.retryLessonGeneration}>
        {t('tryAgain')}
      </button>
    </p>
  );
}

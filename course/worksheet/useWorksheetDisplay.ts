// How a worksheet writes Thai: lessons of units 1 and 2 offer the display modes of the
// interface language, others always show Thai script. The pronunciation guides come from the
// lesson's words and worksheet phonetics (the reference edition's when the lesson has none),
// with the offline romanizer beneath them once there is one.
import { useEffect, useMemo, useState } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { buildAnnotationDictionary, makeThaiAnnotator, THAI_ROMANIZER, useDisplayModeChoice, withRomanizedRuns, type DisplayModeChoice } from '../../vocabulary/thaiDisplay';
import { CATALOG } from '../catalogService';
import { localizedText, type Lesson } from '../lesson';
import { unitOfLessonId } from '../lessonIds';
import type { DisplayedItem } from './displayedWorksheet';
import type { TextDisplay } from './textDisplay';
import { worksheetTexts } from './worksheetTexts';

/** The units whose worksheets can show Thai as a pronunciation guide. */
const PHONETIC_UNITS: readonly (number | null)[] = [1, 2];

export interface WorksheetDisplay {
  display: TextDisplay;
  /** The learner's choice of mode, where the worksheet offers one. */
  choice: DisplayModeChoice | null;
}

export function useWorksheetDisplay(lesson: Lesson, items: readonly DisplayedItem[]): WorksheetDisplay {
  const { languageCode } = useStrings();
  const catalog = useService(CATALOG);
  const romanize = useService(THAI_ROMANIZER);
  const choice = useDisplayModeChoice();
  const offersModes = PHONETIC_UNITS.includes(unitOfLessonId(lesson.id));
  const mode = offersModes ? choice.mode : 'thai';
  const phonetic = mode !== 'thai';
  const [dictionary, setDictionary] = useState(() => buildAnnotationDictionary(lesson, lesson.worksheetPhonetics));

  useEffect(() => {
    if (!phonetic) return;
    let current = true;
    (async () => {
      const reference = lesson.worksheetPhonetics ? null : await catalog.readReferencePhonetics(lesson.id).catch((error: unknown) => {
        console.warn('Failed to load worksheet phonetics:', error);
        return null;
      });
      const own = buildAnnotationDictionary(lesson, lesson.worksheetPhonetics ?? reference ?? {});
      const full = await withRomanizedRuns(own, worksheetTexts(items, languageCode), romanize);
      if (current) setDictionary(full);
    })();
    return () => {
      current = false;
    };
  }, [lesson, items, phonetic, catalog, romanize, languageCode]);

  const annotate = useMemo(() => makeThaiAnnotator(dictionary), [dictionary]);
  const display = useMemo<TextDisplay>(
    () => ({
      show: (text) => annotate(text, mode),
      local: (text) => annotate(localizedText(text, languageCode), mode),
      thaiScript: mode === 'thai',
    }),
    [annotate, mode, languageCode],
  );
  return { display, choice: offersModes ? choice : null };
}

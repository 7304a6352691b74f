// How a test writes Thai: as it stands in "thai" mode, otherwise through the lesson's
// pronunciation guides (romanization, or the Chinese phonetics of the zhuyin and hanzi modes).
import type { ThaiDisplayMode } from '../../base/i18n/registry';
import { buildAnnotationDictionary, makeThaiAnnotator } from '../../vocabulary/thaiDisplay';
import type { Lesson } from '../lesson';

export interface TestDisplay {
  show(text: string): string;
  /** Thai is shown in Thai script (and so in the Thai typeface). */
  thaiScript: boolean;
  mode: ThaiDisplayMode;
}

export function testDisplay(lessons: readonly Lesson[], mode: ThaiDisplayMode): TestDisplay {
  if (mode === 'thai') return { show: (text) => text, thaiScript: true, mode };
  const dictionary = Object.assign({}, ...lessons.map((lesson) => buildAnnotationDictionary(lesson, lesson.worksheetPhonetics ?? {})));
  const annotate = makeThaiAnnotator(dictionary);
  return { show: (text) => annotate(text, mode), thaiScript: false, mode };
}

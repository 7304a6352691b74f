// Thai text display: the display modes and the learner's default, annotations from a lesson's
// words, the annotator, the Chinese and split-words preferences, and word counts.
export { buildAnnotationDictionary, formatAnnotationForMode, type AnnotatedWord, type Annotation, type AnnotationDictionary, type ExtraPhonetics } from './annotations';
export { makeThaiAnnotator, replaceThaiForMode, type ThaiAnnotator } from './annotator';
export { defaultDisplayMode, displayModeLabel, displayModesFor, shownDisplayMode, type ThaiDisplayMode } from './displayModes';
export { CHINESE_DISPLAY_MODES, getChineseDisplayMode, isZhuyinMode, pickChinesePhonetic, setChineseDisplayMode, type ChineseDisplayMode } from './chineseDisplay';
export { getSplitWords, setSplitWords } from './splitWords';
export { countPhraseWords, countThaiWords, type WordBreaker } from './wordCount';
export { THAI_ROMANIZER, withRomanizedRuns, type ThaiRomanizer } from './romanizer';
export { hasThai } from './thaiText';
export { useDefaultDisplayMode, useDisplayModeChoice, type DisplayModeChoice } from './useThaiDisplay';
export { DisplayModeSelector } from './DisplayModeSelector';
export { ChineseDisplayDialog } from './ChineseDisplayDialog';

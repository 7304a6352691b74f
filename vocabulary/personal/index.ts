// The Cloud Dictionary: the learner's saved words, their personal lessons, and My Dictionary.
export { LESSON_THRESHOLDS, PERSONAL_VOCABULARY, createPersonalVocabulary, type PersonalVocabulary } from './personalVocabulary';
export { isUnassigned, type CustomWord, type WordDraft } from './customWords';
export type { CustomLesson } from './customLessons';
export type { PhotoReading } from './readWords';

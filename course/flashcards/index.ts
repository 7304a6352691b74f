// The vocabulary section of a lesson: its word list, mastery and flashcard runs.
export { VocabularySection } from './VocabularySection';
export { WORD_AUDIO, createWordAudio, type WordAudio } from './wordAudio';
export { DEEP_EXPLAIN, createDeepExplain, type DeepExplain } from './deepExplain';

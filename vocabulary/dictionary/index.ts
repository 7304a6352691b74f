// The Orvana Dictionary: its reads, offline romanization, its texts and the entry view.
export { createDictionary, DICTIONARY, type Dictionary } from './dictionaryService';
export type { DictionaryEntry, DictionarySearchHit, DictionarySense, ThaiContext, WordInContext } from './entryTypes';
export type { RomanizedWord, ThaiRomanization } from './romanizeThai';
export { dictionaryStrings, type DictionaryStrings } from './dictionaryStrings';
export { DictionaryEntryView } from './DictionaryEntryView';
export { segmentThaiWords, thaiContextWindow } from './thaiSegments';

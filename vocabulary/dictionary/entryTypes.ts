// What the dictionary's reads return: search hits, entry records (the detail buckets' JSON) and
// the answer of a lookup in context.

/** One entry found by `searchDictionary`; every value a string. */
export interface DictionarySearchHit {
  type: 'dictionary';
  id: string;
  thai: string;
  /** Every pronunciation's romanization, joined with " / ". */
  phonetic: string;
  /** The sense translations, joined with "; ". */
  translation: string;
  partOfSpeech: string;
  /** The edition that was searched. */
  locale: string;
}

export interface DictionaryPronunciation {
  romanization: string;
  syllableTones?: string;
  usageLabels?: string[];
}

export interface DictionaryExample {
  text: string;
  translation?: string;
}

export interface DictionarySense {
  id: string;
  translation: string;
  definition: string;
  tags?: string[];
  topics?: string[];
  examples?: DictionaryExample[];
}

/** A related Thai word: a classifier, synonym or antonym. */
export interface RelatedWord {
  word: string;
}

export interface DictionaryEntry {
  id: string;
  word: string;
  partOfSpeech: string;
  locale: string;
  pronunciations: DictionaryPronunciation[];
  senses: DictionarySense[];
  classifiers?: { classifier: string }[];
  synonyms?: RelatedWord[];
  antonyms?: RelatedWord[];
  usageNotes?: string[];
}

/** A tap in a run of Thai text: offsets in UTF-16 code units, `end` exclusive. */
export interface ThaiContext {
  text: string;
  start: number;
  end: number;
}

/** The dictionary word a tap most plausibly meant, and its short glosses, one list per entry. */
export interface WordInContext {
  thai: string;
  romanization: string;
  meanings: string[][];
}

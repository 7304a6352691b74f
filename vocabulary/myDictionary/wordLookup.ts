// A typed Thai word looked up offline in the Orvana Dictionary, to fill in its romanization and
// translation: from the word's own entries, else romanized from the words it is made of.

/** What the lookup reads of the dictionary. */
export interface WordSource {
  getDictionaryEntries(
    thai: string,
    locale: string,
  ): Promise<ReadonlyArray<{ pronunciations: ReadonlyArray<{ romanization: string }>; senses: ReadonlyArray<{ translation: string }> }>>;
  romanizeThai(text: string): Promise<{ text: string; unknown: readonly string[] }>;
}

export interface WordFill {
  phonetic: string;
  /** Empty when only the romanization is known. */
  translation: string;
}

const firstText = (texts: readonly string[]) => texts.map((text) => text.trim()).find((text) => text !== '') ?? '';

/** The romanization and first meaning of the word; null when the dictionary knows neither. */
export async function lookUpWord(dictionary: WordSource, thai: string, locale: string): Promise<WordFill | null> {
  const word = thai.trim();
  if (word === '') return null;
  const entries = await dictionary.getDictionaryEntries(word, locale);
  let phonetic = firstText(entries.flatMap((entry) => entry.pronunciations.map((pronunciation) => pronunciation.romanization)));
  const translation = firstText(entries.flatMap((entry) => entry.senses.map((sense) => sense.translation)));
  if (!phonetic) {
    // A compound without an entry of its own: romanized word by word, when every word is known.
    const romanized = await dictionary.romanizeThai(word);
    if (romanized.unknown.length === 0) phonetic = romanized.text.trim();
  }
  return phonetic || translation ? { phonetic, translation } : null;
}

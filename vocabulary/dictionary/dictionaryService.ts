// The dictionary's reads: search, the entries of a headword, a lookup in context and offline
// romanization. Statements run on the search database the content worker builds from the search
// rows; entry records come from the detail buckets.
import { contentAssetFor, dictionaryDetailsAssetFor, normalizeSearchText, type ContentAsset, type ContentClient, type ContentManifest } from '../../content';
import { serviceKey } from '../../base/services/registry';
import { lookupInContext, type GlossRow } from './contextLookup';
import { createDetailBuckets } from './detailBuckets';
import type { DictionaryEntry, DictionarySearchHit, ThaiContext, WordInContext } from './entryTypes';
import { headwordTable, romanizeWith, type HeadwordTable, type ThaiRomanization } from './romanizeThai';
import { searchRows, type SearchRow } from './searchDictionary';

export interface Dictionary {
  /** Hits for the raw queries (a whole query, then its words), best first. */
  searchDictionary(queries: readonly string[], locale: string, limit?: number): Promise<DictionarySearchHit[]>;
  /** Every entry of a Thai headword in display order; entries whose record is missing are left out. */
  getDictionaryEntries(thai: string, locale: string): Promise<DictionaryEntry[]>;
  getWebDictionaryEntry(id: string, locale: string): Promise<DictionaryEntry | null>;
  /** The dictionary word a tap in Thai text meant, or null when the tap is unmatched or ambiguous. */
  lookupWordInContext(context: ThaiContext, locale: string): Promise<WordInContext | null>;
  /** Any Thai text romanized from the dictionary's headwords, offline; unknown words stay Thai. */
  romanizeThai(text: string): Promise<ThaiRomanization>;
  /** The locale of the edition a learner of `locale` reads. */
  editionFor(locale: string): string;
}

export const DICTIONARY = serviceKey<Dictionary>('dictionary');

export interface DictionaryOptions {
  content: ContentClient;
  manifest: ContentManifest;
  loadAsset: (asset: ContentAsset) => Promise<Uint8Array>;
}

const DEFAULT_LIMIT = 30;
// Romanizations are the same in every edition.
const ROMANIZATION_EDITION = 'en';

export function createDictionary({ content, manifest, loadAsset }: DictionaryOptions): Dictionary {
  const buckets = createDetailBuckets(loadAsset);
  const run = <Row extends object>(locale: string) => (sql: string, values: string[]) => content.query<Row>('dictionarySearch', locale, sql, values);
  const editionFor = (locale: string) => contentAssetFor(manifest, 'dictionarySearch', locale).locale;

  let headwords: Promise<HeadwordTable> | undefined;
  const headwordTableOnce = () => {
    // A failed read is forgotten so that the next call reads again.
    headwords ??= content
      .query<{ word: string; romanization: string }>(
        'dictionarySearch',
        ROMANIZATION_EDITION,
        "SELECT word, romanization FROM entries WHERE romanization <> '' ORDER BY headword_rank, id",
      )
      .then(headwordTable)
      .catch((error: unknown) => {
        headwords = undefined;
        throw error;
      });
    return headwords;
  };

  const dictionary: Dictionary = {
    async searchDictionary(queries, locale, limit = DEFAULT_LIMIT) {
      const edition = editionFor(locale);
      const rows = await searchRows(run<SearchRow>(locale), queries, limit);
      return rows.map((row) => ({
        type: 'dictionary',
        id: row.id,
        thai: row.word,
        phonetic: row.romanization,
        translation: row.translation,
        partOfSpeech: row.part_of_speech,
        locale: edition,
      }));
    },

    async getDictionaryEntries(thai, locale) {
      const word = normalizeSearchText(thai);
      if (word === '') return [];
      const rows = await content.query<{ id: string }>(
        'dictionarySearch',
        locale,
        'SELECT id FROM entries WHERE word_norm = ? ORDER BY headword_rank, id',
        [word],
      );
      const entries = await Promise.all(rows.map((row) => dictionary.getWebDictionaryEntry(row.id, locale)));
      return entries.filter((entry) => entry !== null);
    },

    async getWebDictionaryEntry(id, locale) {
      const bucket = dictionaryDetailsAssetFor(manifest, locale, id);
      return bucket ? buckets.entry(bucket, id) : null;
    },

    lookupWordInContext: (context, locale) => lookupInContext(run<GlossRow>(locale), context),

    async romanizeThai(text) {
      return romanizeWith(await headwordTableOnce(), text);
    },

    editionFor,
  };
  return dictionary;
}

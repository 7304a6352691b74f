// Dictionary entries as search hits, scored like the sources in memory so that they merge with them.
import type { Dictionary } from '../../dictionary';
import type { SearchHit } from '../searchHits';
import type { ParsedSearchQuery } from '../searchQuery';
import { meaningFields, scoreSearchFields } from '../searchScoring';
import type { LateSearchSource } from '../searchSource';
import { bestPerKey } from '../searchHits';
import { wordKey } from './courseSources';

const DICTIONARY_HIT_LIMIT = 40;

/** The first three parts of a translation. */
const shortMeaning = (translation: string) => translation.split(';').slice(0, 3).join(';');

export async function searchDictionaryHits(dictionary: Dictionary, query: ParsedSearchQuery, locale: string): Promise<SearchHit[]> {
  const found = await dictionary.searchDictionary([query.text, ...query.words], locale, DICTIONARY_HIT_LIMIT);
  const hits: SearchHit[] = [];
  for (const entry of found) {
    const { score } = scoreSearchFields(query, [['primary', entry.thai], ['reading', entry.phonetic], ...meaningFields(entry.translation)]);
    if (score <= 0) continue;
    hits.push({
      key: wordKey(entry.thai),
      group: 'words',
      score,
      title: entry.thai,
      romanization: entry.phonetic,
      meaning: shortMeaning(entry.translation),
      target: { type: 'dictionary', entryId: entry.id, locale: entry.locale },
    });
  }
  return bestPerKey(hits);
}

export function dictionarySource(dictionary: Dictionary, locale: () => string): LateSearchSource {
  return { search: (query) => searchDictionaryHits(dictionary, query, locale()) };
}

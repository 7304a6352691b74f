// The words the learner saved to their Cloud Dictionary, searched as course words are.
import type { CustomWord } from '../../personal';
import type { SearchHit } from '../searchHits';
import { meaningFields, scoreSearchFields } from '../searchScoring';
import type { SearchSource } from '../searchSource';
import { wordKey } from './courseSources';

/** A saved word outranks the same word in a lesson or the dictionary when they score the same. */
const SAVED_WORD_BONUS = 0.08;

/** Where the saved words are read: the Cloud Dictionary's state. */
export interface SavedWords {
  getState(): { readonly words: readonly CustomWord[] };
}

export function savedWordsSource(personal: SavedWords): SearchSource {
  return {
    search(query) {
      return personal.getState().words.flatMap((word): SearchHit[] => {
        const { score } = scoreSearchFields(query, [['primary', word.thai], ['reading', word.phonetic], ...meaningFields(word.translation)]);
        if (score <= 0) return [];
        return [
          {
            key: wordKey(word.thai),
            group: 'words',
            score: score + SAVED_WORD_BONUS,
            title: word.thai,
            romanization: word.phonetic,
            meaning: word.translation,
            target: { type: 'savedWord', thai: word.thai },
          },
        ];
      });
    },
  };
}

// The course in the content language: its vocabulary and its lessons, from the catalog.
import { normalizeSearchText } from '../../../content';
import type { CatalogService } from '../../../course/catalogService';
import { localizedText } from '../../../course/lesson';
import type { SearchHit } from '../searchHits';
import { meaningFields, scoreSearchFields } from '../searchScoring';
import type { SearchSource } from '../searchSource';

/** Course words rank a little above dictionary words that score the same. */
const COURSE_WORD_BONUS = 0.04;

/** The key of a Thai word, whichever source finds it. */
export const wordKey = (thai: string) => `word:${normalizeSearchText(thai)}`;

export function courseWordsSource(catalog: CatalogService): SearchSource {
  return {
    activate: () => catalog.loadCatalogOnDemand(),
    search(query) {
      const { units, languageCode } = catalog.getState();
      const hits: SearchHit[] = [];
      for (const lesson of units.flatMap((unit) => unit.lessons)) {
        for (const item of lesson.vocabulary) {
          const meaning = localizedText(item.translations, languageCode);
          const { score } = scoreSearchFields(query, [['primary', item.thai], ['reading', item.phonetic], ...meaningFields(meaning)]);
          if (score <= 0) continue;
          hits.push({
            key: wordKey(item.thai),
            group: 'words',
            score: score + COURSE_WORD_BONUS,
            title: item.thai,
            romanization: item.phonetic,
            meaning,
            target: { type: 'lessonWord', lessonId: lesson.id, thai: item.thai },
          });
        }
      }
      return hits;
    },
  };
}

export function lessonsSource(catalog: CatalogService): SearchSource {
  return {
    activate: () => catalog.loadCatalogOnDemand(),
    search(query) {
      const { units, languageCode } = catalog.getState();
      const hits: SearchHit[] = [];
      for (const unit of units) {
        for (const lesson of unit.lessons) {
          const title = localizedText(lesson.title, languageCode);
          const { score } = scoreSearchFields(query, [['primary', title], ['primary', lesson.id]]);
          if (score <= 0) continue;
          hits.push({
            key: `lesson:${lesson.id}`,
            group: 'lessons',
            score,
            title,
            context: localizedText(unit.title, languageCode),
            target: { type: 'lesson', lessonId: lesson.id },
          });
        }
      }
      return hits;
    },
  };
}

// The rows of My Dictionary: every course word the learner has answered and every word they
// saved, with how well it is known, and the filters, search and orders over them.
import { pickLocalizedValue } from '../../base/i18n/pickLocalized';
import { bestStreaks, STREAK_LEVELS, type LessonUnits, type ReviewSchedule } from '../review';
import type { CustomWord } from '../personal';

export type Mastery = 'mastered' | 'familiar' | 'learning';
export const MASTERY_LEVELS: readonly Mastery[] = ['mastered', 'familiar', 'learning'];

export interface DictionaryRow {
  thai: string;
  phonetic: string;
  meaning: string;
  mastery: Mastery;
  /** Where the word comes from, as shown: "Lesson 2.5", "Cloud Dictionary" or both. */
  source: string;
  /** The word's review streak; 0 when never answered. */
  streak: number;
  /** The saved words behind the row (a word may have been saved more than once); none for a course word only. */
  savedIds: string[];
}

export interface SourceLabels {
  lesson: (lessonId: string) => string;
  cloudDictionary: string;
}

const SOURCE_SEPARATOR = ' · ';

function masteryOf(streak: number): Mastery {
  if (streak >= STREAK_LEVELS.MASTERED) return 'mastered';
  return streak >= STREAK_LEVELS.LEARNING ? 'familiar' : 'learning';
}

/**
 * Course words with a streak, in course order and once each (the first lesson wins), then the
 * saved words: one already listed gains the Cloud Dictionary as a source and its saved
 * translation and romanization; the others are added.
 */
export function dictionaryRows(
  units: readonly LessonUnits[],
  schedule: ReviewSchedule,
  saved: readonly CustomWord[],
  languageCode: string,
  labels: SourceLabels,
): DictionaryRow[] {
  const streaks = bestStreaks(schedule);
  const rows = new Map<string, DictionaryRow>();
  for (const lesson of units.flatMap((unit) => unit.lessons)) {
    for (const item of lesson.vocabulary) {
      const streak = streaks[item.thai] ?? 0;
      if (streak === 0 || rows.has(item.thai)) continue;
      const meaning = pickLocalizedValue(item.translations, languageCode);
      rows.set(item.thai, { thai: item.thai, phonetic: item.phonetic, meaning, mastery: masteryOf(streak), source: labels.lesson(lesson.id), streak, savedIds: [] });
    }
  }
  for (const word of saved) {
    if (!word.thai) continue;
    const row = rows.get(word.thai);
    if (!row) {
      const streak = streaks[word.thai] ?? 0;
      rows.set(word.thai, {
        thai: word.thai,
        phonetic: word.phonetic,
        meaning: word.translation,
        mastery: masteryOf(streak),
        source: labels.cloudDictionary,
        streak,
        savedIds: [word.id],
      });
      continue;
    }
    row.savedIds.push(word.id);
    if (!row.source.split(SOURCE_SEPARATOR).includes(labels.cloudDictionary)) row.source += SOURCE_SEPARATOR + labels.cloudDictionary;
    if (word.translation) row.meaning = word.translation;
    if (word.phonetic) row.phonetic = word.phonetic;
  }
  return [...rows.values()];
}

export function masteryCounts(rows: readonly DictionaryRow[]): Record<Mastery, number> {
  const counts: Record<Mastery, number> = { mastered: 0, familiar: 0, learning: 0 };
  for (const row of rows) counts[row.mastery] += 1;
  return counts;
}

/** Rows of the mastery (any when null) whose Thai, romanization or meaning contains the query, case aside. */
export function filterRows(rows: readonly DictionaryRow[], mastery: Mastery | null, query: string): DictionaryRow[] {
  const needle = query.trim().toLowerCase();
  return rows.filter(
    (row) =>
      (mastery === null || row.mastery === mastery) &&
      (needle === '' || row.thai.includes(needle) || row.phonetic.toLowerCase().includes(needle) || row.meaning.toLowerCase().includes(needle)),
  );
}

export type RowOrder = 'mastery' | 'alphabet' | 'lesson';
export const ROW_ORDERS: readonly RowOrder[] = ['mastery', 'alphabet', 'lesson'];

const thaiOrder = new Intl.Collator('th');
// Numeric, so that "Lesson 1.10" follows "Lesson 1.9".
const sourceOrder = new Intl.Collator(undefined, { numeric: true });

/** Best known first (higher streak first within a level), by Thai collation, or by source. */
export function sortRows(rows: readonly DictionaryRow[], order: RowOrder): DictionaryRow[] {
  const compare: Record<RowOrder, (a: DictionaryRow, b: DictionaryRow) => number> = {
    mastery: (a, b) => MASTERY_LEVELS.indexOf(a.mastery) - MASTERY_LEVELS.indexOf(b.mastery) || b.streak - a.streak,
    alphabet: (a, b) => thaiOrder.compare(a.thai, b.thai),
    lesson: (a, b) => sourceOrder.compare(a.source, b.source),
  };
  return [...rows].sort(compare[order]);
}

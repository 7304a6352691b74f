// The words and topics a learner has practised: course lessons they reviewed or tested, their
// words by how well they are known, and the starred words found in the course.
import { localizedText } from '../../course/lesson';
import type { Lesson, VocabularyItem } from '../../course/lesson';
import { bestStreaks, lessonVocabulary, type LessonUnits, type ReviewSchedule } from '../../vocabulary/review';

export type WordMastery = 'mastered' | 'familiar' | 'learning';

export interface PractisedWord {
  thai: string;
  /** Empty while the lesson's vocabulary is not loaded. */
  romanization: string;
  meaning: string;
  mastery: WordMastery;
}

export function wordMastery(streak: number): WordMastery {
  if (streak >= 5) return 'mastered';
  return streak >= 2 ? 'familiar' : 'learning';
}

export function practisedLessonIds(schedule: ReviewSchedule, testScores: Readonly<Record<string, number>>): Set<string> {
  return new Set([...Object.values(schedule).map((entry) => entry.lessonId), ...Object.keys(testScores)]);
}

export function practisedWords(
  units: readonly LessonUnits[],
  practised: ReadonlySet<string>,
  schedule: ReviewSchedule,
  starred: readonly string[],
  locale: string,
): PractisedWord[] {
  const streaks = bestStreaks(schedule);
  const lessons = units.flatMap((unit) => unit.lessons);
  const listed = new Set<string>();
  const words: PractisedWord[] = [];
  for (const lesson of lessons.filter(({ id }) => practised.has(id))) {
    const items = new Map<string, VocabularyItem>(lesson.vocabulary.map((item) => [item.thai, item]));
    for (const { thai } of lessonVocabulary(lesson)) {
      if (listed.has(thai)) continue;
      listed.add(thai);
      const item = items.get(thai);
      words.push({
        thai,
        romanization: item?.phonetic ?? '',
        meaning: item ? localizedText(item.translations, locale) : '',
        mastery: wordMastery(streaks[thai] ?? 0),
      });
    }
  }
  const inCourse = new Set(lessons.flatMap((lesson) => lessonVocabulary(lesson).map(({ thai }) => thai)));
  for (const thai of starred) {
    if (listed.has(thai) || !inCourse.has(thai)) continue;
    listed.add(thai);
    words.push({ thai, romanization: '', meaning: '', mastery: 'learning' });
  }
  return words;
}

export function topicsCovered(units: readonly LessonUnits[], practised: ReadonlySet<string>, locale: string): string[] {
  const lessons: readonly Lesson[] = units.flatMap((unit) => unit.lessons);
  const titles = lessons.filter(({ id }) => practised.has(id)).map((lesson) => localizedText(lesson.title, locale));
  return [...new Set(titles.filter((title) => title !== ''))];
}

/** The words the model is told the learner knows: 15 mastered, 10 familiar and 5 learning at most. */
export const KNOWN_VOCABULARY_QUOTAS: Readonly<Record<WordMastery, number>> = { mastered: 15, familiar: 10, learning: 5 };

export function knownVocabulary(words: readonly PractisedWord[]): PractisedWord[] {
  return (Object.keys(KNOWN_VOCABULARY_QUOTAS) as WordMastery[]).flatMap((mastery) =>
    words.filter((word) => word.mastery === mastery).slice(0, KNOWN_VOCABULARY_QUOTAS[mastery]),
  );
}

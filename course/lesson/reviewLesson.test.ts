import { describe, expect, it } from 'vitest';
import { groupIntoUnits } from '../catalogUnits';
import { FILL_IN, JUMBLED, MATCHING, MULTIPLE_CHOICE, NOTE, WORDS, worksheetLesson } from '../testing/worksheetItems';
import { seededRandom } from '../tests/seededRandom';
import { buildReviewContent, drawReviewWorksheet, unitsToLoad } from './reviewLesson';

const untested = [{ ...MULTIPLE_CHOICE }, { ...JUMBLED }];
const lessons = [worksheetLesson('1.1'), worksheetLesson('1.2', [NOTE, MATCHING, FILL_IN]), worksheetLesson('2.1', untested)];
const units = groupIntoUnits(lessons);
const now = Math.floor(Date.now() / 1000);

describe('the review lesson', () => {
  it('draws five exercises, never a note, only from tested lessons', () => {
    const learner = { testScores: { '1.1': 70, '1.2': 40 } };
    for (let seed = 0; seed < 10; seed++) {
      const items = drawReviewWorksheet(learner, lessons, seededRandom(seed));
      expect(items).toHaveLength(5);
      expect(items.some((item) => item.type === 'CULTURAL_NOTE')).toBe(false);
      // Nothing of 2.1: that lesson has no score.
      expect(items.some((item) => untested.includes(item as (typeof untested)[number]))).toBe(false);
    }
  });

  it('has no words for a learner with scores but nothing due, and counts the due words it finds', () => {
    const learner = { testScores: { '1.1': 70 } };
    const none = buildReviewContent(learner, {}, units, [], seededRandom(1));
    expect(none.lesson.vocabulary).toEqual([]);
    expect(none.lesson.worksheet).toHaveLength(4);
    expect(none.lesson.listeningSpeaking).toMatchObject({ speakingType: 'read' });
    const schedule = {
      [WORDS[2]!.thai]: { lessonId: '1.1', streak: 2, dueAt: now - 60 },
      [WORDS[0]!.thai]: { lessonId: '1.1', streak: 1, dueAt: now - 3600 },
      'ไม่มี': { lessonId: '9.9', streak: 1, dueAt: now - 60 },
      [WORDS[1]!.thai]: { lessonId: '1.1', streak: 1, dueAt: now + 3600 },
    };
    const due = buildReviewContent(learner, schedule, units, [], seededRandom(1));
    expect(due.lesson.vocabulary.map((word) => word.thai)).toEqual([WORDS[0]!.thai, WORDS[2]!.thai]);
    expect(due.dueCount).toBe(2);
  });

  it('loads the units of tested lessons that are not loaded yet', () => {
    expect(unitsToLoad({ testScores: { '2.1': 50, '1.1': 70 } }, units, (unit) => unit === 1)).toEqual([2]);
  });
});

import { describe, expect, it } from 'vitest';
import type { Lesson } from '../../course/lesson';
import type { ReviewEntry } from '../../learner';
import { dueReviewCount, dueReviewItems, dueWords, reviewCardsForLesson, vocabularyIndex } from './dueReviews';

const NOW = 1_700_000_000;
const entry = (dueAt: number | null, streak = 2, lessonId = '1.1'): ReviewEntry => ({ lessonId, streak, dueAt });

function lesson(id: string, ...thai: string[]): Lesson {
  return {
    id,
    title: { en: id },
    vocabulary: thai.map((word) => ({ thai: word, phonetic: `${word}-${id}`, translations: { en: word }, audioUrl: '' })),
    worksheet: [],
    listeningSpeaking: null,
  };
}

const units = [{ lessons: [lesson('1.1', 'กา', 'ไก่', 'ไข่'), lesson('1.2', 'ขา', 'ข้าว', 'กา')] }, { lessons: [lesson('2.1', 'น้ำ', 'ไฟ')] }];

describe('due words at a fixed time', () => {
  it('are those due by now, oldest first, never learned ones or those without a time; ties keep their order', () => {
    const schedule = {
      later: entry(NOW + 1),
      exactly: entry(NOW),
      oldest: entry(NOW - 500),
      learned: entry(NOW - 900, 9),
      noTime: entry(null),
      tieA: entry(NOW - 100),
      tieB: entry(NOW - 100),
    };
    expect(dueWords(schedule, NOW)).toEqual(['oldest', 'tieA', 'tieB', 'exactly']);
    expect(dueWords(schedule, NOW + 0.9)).toEqual(['oldest', 'tieA', 'tieB', 'exactly']);
  });
});

describe('the vocabulary index', () => {
  it('takes personal lessons first, then the course in order; the first occurrence wins', () => {
    const index = vocabularyIndex(units, [lesson('custom-1', 'ข้าว', 'หมู')]);
    expect(index.get('ข้าว')?.lessonId).toBe('custom-1');
    expect(index.get('กา')?.lessonId).toBe('1.1');
    expect(index.get('หมู')?.item.phonetic).toBe('หมู-custom-1');
  });
});

describe('due review items and counts', () => {
  const schedule = { ไฟ: entry(NOW - 10), gone: entry(NOW - 50), กา: entry(NOW - 30), หมู: entry(NOW - 20), ขา: entry(NOW + 60) };

  it('give the known due words in due order, personal lessons included, cut at the limit', () => {
    const personal = [lesson('custom-1', 'หมู')];
    expect(dueReviewItems(schedule, units, personal, undefined, NOW).map((item) => item.thai)).toEqual(['กา', 'หมู', 'ไฟ']);
    expect(dueReviewItems(schedule, units, personal, 2, NOW).map((item) => item.thai)).toEqual(['กา', 'หมู']);
    expect(dueReviewItems(schedule, units, personal, -1, NOW)).toEqual([]);
    expect(dueReviewItems(schedule, units, [], undefined, NOW).map((item) => item.thai)).toEqual(['กา', 'ไฟ']);
  });

  it('count only due words some lesson still has, reading summary word lists before anything is loaded', () => {
    expect(dueReviewCount(schedule, units, [], NOW)).toBe(2);
    const summaryOnly = { ...lesson('3.1'), contentSummary: { worksheetCount: 0, exerciseCount: 0, hasListeningSpeaking: false, vocabularyWords: ['gone'] } };
    expect(dueReviewCount(schedule, [...units, { lessons: [summaryOnly] }], [lesson('custom-1', 'หมู')], NOW)).toBe(4);
  });
});

describe('review cards for a lesson', () => {
  const schedule = {
    ไฟ: entry(NOW - 60),
    น้ำ: entry(NOW - 50),
    ขา: entry(NOW - 40),
    ข้าว: entry(NOW - 30),
    ไข่: entry(NOW - 20),
  };

  it('puts three starred due words before two unstarred ones', () => {
    const cards = reviewCardsForLesson(schedule, units, '9.9', [], ['ไข่', 'ข้าว', 'ขา'], 3, NOW);
    expect(cards.map((card) => card.item.thai)).toEqual(['ขา', 'ข้าว', 'ไข่']);
  });

  it('without starred words takes the earliest due, never the studied lesson\'s own words', () => {
    expect(reviewCardsForLesson(schedule, units, '9.9', [], [], 3, NOW).map((card) => card.item.thai)).toEqual(['ไฟ', 'น้ำ', 'ขา']);
    const cards = reviewCardsForLesson(schedule, units, '2.1', [], [], 3, NOW);
    expect(cards.map((card) => [card.item.thai, card.lessonId])).toEqual([
      ['ขา', '1.2'],
      ['ข้าว', '1.2'],
      ['ไข่', '1.1'],
    ]);
  });

  it('gives nothing for a limit of 0 or less', () => {
    expect(reviewCardsForLesson(schedule, units, '9.9', [], [], 0, NOW)).toEqual([]);
    expect(reviewCardsForLesson(schedule, units, '9.9', [], [], -2, NOW)).toEqual([]);
  });
});

import { describe, expect, it } from 'vitest';
import type { ReviewEntry } from '../../learner';
import { bestStreaks, isLessonMastered, lessonProgress, lessonVocabulary, masteryPercent, seenWordCount } from './progress';

const entry = (streak: number): ReviewEntry => ({ lessonId: '1.1', streak, dueAt: 0 });
const words = (...thai: string[]) => thai.map((word) => ({ thai: word }));

const schedule = { กา: entry(0), ไก่: entry(1), ไข่: entry(3), ขา: entry(9), ข้าว: entry(2) };

describe('progress over a word list', () => {
  it('keeps only answered words as streaks', () => {
    expect(bestStreaks(schedule)).toEqual({ ไก่: 1, ไข่: 3, ขา: 9, ข้าว: 2 });
  });

  it('counts each category, a word at 0 or without an entry being new', () => {
    expect(lessonProgress(words('กา', 'ไก่', 'ไข่', 'ขา', 'ข้าว', 'น้ำ'), schedule)).toEqual({ new: 2, learning: 1, almost: 1, mastered: 2 });
  });

  it.each([
    [['กา', 'ไก่', 'ไข่', 'ขา'], 58],
    [['ไข่', 'ขา'], 100],
    [['กา', 'น้ำ'], 0],
    [[], 100],
  ])('the mastery of %j is %i%%', (list, percent) => {
    expect(masteryPercent(words(...list), schedule)).toBe(percent);
    expect(isLessonMastered(words(...list), schedule)).toBe(percent === 100);
  });

  it('counts the words seen at least once', () => {
    expect(seenWordCount(words('กา', 'ไก่', 'ไข่', 'น้ำ'), schedule)).toBe(2);
  });
});

describe("a lesson's word list", () => {
  const vocabulary = [{ thai: 'หนึ่ง', phonetic: 'nʉ̀ŋ', translations: { en: 'one' }, audioUrl: '' }];
  it("is the summary's list when the lesson has one, else its vocabulary", () => {
    const summary = { worksheetCount: 1, exerciseCount: 1, hasListeningSpeaking: false, vocabularyWords: ['สอง', 'สาม'] };
    expect(lessonVocabulary({ contentSummary: summary, vocabulary })).toEqual(words('สอง', 'สาม'));
    expect(lessonVocabulary({ vocabulary })).toBe(vocabulary);
  });
});

import { describe, expect, it } from 'vitest';
import type { Lesson } from '../../course/lesson';
import type { ReviewEntry } from '../../learner';
import type { CustomWord } from '../personal';
import { dictionaryRows, filterRows, masteryCounts, sortRows, type DictionaryRow } from './myDictionary';

const entry = (streak: number): ReviewEntry => ({ lessonId: '1.1', streak, dueAt: 0 });
const labels = { lesson: (id: string) => `Lesson ${id}`, cloudDictionary: 'Cloud Dictionary' };

function lesson(id: string, words: Array<[string, string, Record<string, string>]>): Lesson {
  return {
    id,
    title: { en: id },
    vocabulary: words.map(([thai, phonetic, translations]) => ({ thai, phonetic, translations, audioUrl: '' })),
    worksheet: [],
    listeningSpeaking: null,
  };
}

const saved = (thai: string, phonetic: string, translation: string, id = thai): CustomWord => ({ id, thai, phonetic, translation, languageCode: 'en', createdAt: 0 });

const units = [
  {
    lessons: [
      lesson('1.1', [
        ['น้ำ', 'náam', { en: 'water', fr: 'eau' }],
        ['ไฟ', 'fai', { en: 'fire' }],
        ['ดิน', 'din', { en: 'earth' }],
      ]),
      lesson('1.10', [['น้ำ', 'náam', { en: 'liquid' }], ['ลม', 'lom', { en: 'wind' }]]),
    ],
  },
  { lessons: [lesson('2.3', [['ข้าว', 'khâao', { en: 'rice' }]])] },
];
const schedule = { น้ำ: entry(4), ไฟ: entry(1), ดิน: entry(0), ลม: entry(2), ข้าว: entry(9), ผัด: entry(3) };

describe('My Dictionary rows', () => {
  const rows = dictionaryRows(units, schedule, [saved('ข้าว', 'khao', 'cooked rice'), saved('ผัด', 'phàt', 'stir-fry'), saved('ส้ม', '', 'orange'), saved('', 'x', 'y')], 'fr', labels);

  it('list answered course words once, from their first lesson, then saved words, merging a word in both', () => {
    expect(rows).toEqual([
      { thai: 'น้ำ', phonetic: 'náam', meaning: 'eau', mastery: 'mastered', source: 'Lesson 1.1', streak: 4, savedIds: [] },
      { thai: 'ไฟ', phonetic: 'fai', meaning: 'fire', mastery: 'familiar', source: 'Lesson 1.1', streak: 1, savedIds: [] },
      { thai: 'ลม', phonetic: 'lom', meaning: 'wind', mastery: 'familiar', source: 'Lesson 1.10', streak: 2, savedIds: [] },
      { thai: 'ข้าว', phonetic: 'khao', meaning: 'cooked rice', mastery: 'mastered', source: 'Lesson 2.3 · Cloud Dictionary', streak: 9, savedIds: ['ข้าว'] },
      { thai: 'ผัด', phonetic: 'phàt', meaning: 'stir-fry', mastery: 'mastered', source: 'Cloud Dictionary', streak: 3, savedIds: ['ผัด'] },
      { thai: 'ส้ม', phonetic: '', meaning: 'orange', mastery: 'learning', source: 'Cloud Dictionary', streak: 0, savedIds: ['ส้ม'] },
    ]);
  });

  it('name the Cloud Dictionary once for a word saved twice, keeping what a blank save lacks', () => {
    const twice = dictionaryRows(units, schedule, [saved('ข้าว', 'khâao', 'rice dish', 'a'), saved('ข้าว', '', '', 'b')], 'en', labels);
    expect(twice.find((row) => row.thai === 'ข้าว')).toMatchObject({ source: 'Lesson 2.3 · Cloud Dictionary', meaning: 'rice dish', phonetic: 'khâao', savedIds: ['a', 'b'] });
  });

  it('count each mastery level over all rows', () => {
    expect(masteryCounts(rows)).toEqual({ mastered: 3, familiar: 2, learning: 1 });
  });

  it.each([
    [null, '', ['น้ำ', 'ไฟ', 'ลม', 'ข้าว', 'ผัด', 'ส้ม']],
    ['familiar', '', ['ไฟ', 'ลม']],
    [null, 'FI', ['ไฟ']],
    [null, 'ข้า', ['ข้าว']],
    [null, ' Cooked ', ['ข้าว']],
    ['learning', 'rice', []],
  ] as const)('filter by %s and "%s"', (mastery, query, expected) => {
    expect(filterRows(rows, mastery, query).map((row) => row.thai)).toEqual(expected);
  });

  it.each([
    ['mastery', ['ข้าว', 'น้ำ', 'ผัด', 'ลม', 'ไฟ', 'ส้ม']],
    ['alphabet', ['ข้าว', 'น้ำ', 'ผัด', 'ไฟ', 'ลม', 'ส้ม']],
    ['lesson', ['ผัด', 'ส้ม', 'น้ำ', 'ไฟ', 'ลม', 'ข้าว']],
  ] as const)('sort by %s', (order, expected) => {
    expect(sortRows(rows, order).map((row: DictionaryRow) => row.thai)).toEqual(expected);
  });
});

import { describe, expect, it } from 'vitest';
import { gradeQuestion, isRetakeAvailable, lessonTestPoints, lessonTestScore, regradedResults, storedLessonScore, unitPassMark, unitPercent, unitTestOutcome } from './testGrading';
import { LESSON_TEST, type ChoiceQuestion, type FillBlankQuestion, type JumbledQuestion, type ListeningSection, type TestAnswer, type TestQuestion, type TranslationQuestion } from './testQuestions';

const choice = (points: number): ChoiceQuestion => ({ type: 'APP_MC', question: 'Q', options: ['ก', 'ข', 'ค'], correctAnswer: 'ข', points });
const fill: FillBlankQuestion = { type: 'APP_FILL_BLANK', start: '', end: ' ครับ', correctAnswer: 'เรา', accepted: ['เรา', 'พวกเรา'], points: 7 };
const jumbled: JumbledQuestion = { type: 'JUMBLED', prompt: 'Very good', correctOrder: ['ดี', 'ดี', 'ครับ'], scrambledWords: ['ครับ', 'ดี', 'ดี'], points: 5 };
const translation: TranslationQuestion = { type: 'TRANSLATION', nativePhrase: 'Hello', correctAnswer: 'สวัสดี', acceptableAnswers: ['Sawatdee'], points: 5 };
const listening: ListeningSection = {
  type: 'LISTENING',
  dialogue: [{ speaker: 'A', line: 'สวัสดี' }],
  questions: [
    { question: 'Who?', options: ['A', 'B'], correctAnswer: 'A' },
    { question: 'Where?', options: ['here', 'there'], correctAnswer: 'here' },
    { question: 'When?', options: ['now', 'later'], correctAnswer: 'now' },
  ],
  points: 6,
};

describe('grading one question', () => {
  const cases: Array<[string, TestQuestion, TestAnswer | undefined, boolean, number]> = [
    ['the right option', choice(7), 'ข', true, 7],
    ['another option', choice(7), 'ก', false, 0],
    ['no answer', choice(7), undefined, false, 0],
    ['a fill-in alternative, spaces trimmed', fill, '  พวกเรา ', true, 7],
    ['a fill-in that is close but not listed', fill, 'เขา', false, 0],
    ['a fill-in in another Unicode form', fill, 'เรา'.normalize('NFD'), true, 7],
    ['a jumbled sentence in the exact order, a word twice', jumbled, ['ดี', 'ดี', 'ครับ'], true, 5],
    ['a jumbled sentence in another order', jumbled, ['ครับ', 'ดี', 'ดี'], false, 0],
    ['a jumbled sentence left short', jumbled, ['ดี', 'ดี'], false, 0],
    ['a translation among the acceptable ones, any case', translation, 'sawatdee', true, 5],
    ['every listening question right', listening, { 0: 'A', 1: 'here', 2: 'now' }, true, 18],
    ['two of three listening questions', listening, { 0: 'A', 1: 'there', 2: 'now' }, false, 12],
  ];
  it.each(cases)('%s', (_, question, answer, correct, points) => {
    expect(gradeQuestion(question, answer)).toEqual({ correct, points });
  });
});

// A full generated lesson test: 5 × 5 vocabulary, 5 × 7 choice, 3 × 7 fill-in, 3 × 6 listening, and the bonus point.
const fullTest: TestQuestion[] = [
  ...Array.from({ length: 5 }, () => ({ ...choice(5), type: 'VOCAB_MC' as const })),
  ...Array.from({ length: 5 }, () => choice(7)),
  ...Array.from({ length: 3 }, () => fill),
  listening,
];
const allRight = fullTest.map((question) => gradeQuestion(question, question.type === 'LISTENING' ? { 0: 'A', 1: 'here', 2: 'now' } : question.type === 'APP_FILL_BLANK' ? 'เรา' : 'ข'));

describe('lesson test scores', () => {
  it('totals 100 for a perfect test, and caps a perfect retake at 80', () => {
    expect(lessonTestScore(fullTest, allRight, { scaled: false, retake: false })).toEqual({ raw: 100, score: 100 });
    expect(lessonTestScore(fullTest, allRight, { scaled: false, retake: true })).toEqual({ raw: 100, score: 80 });
  });

  it('gives at most 75 to a lesson with too few words for vocabulary questions', () => {
    const withoutVocabulary = fullTest.slice(5);
    expect(lessonTestScore(withoutVocabulary, allRight.slice(5), { scaled: false, retake: false }).score).toBe(75);
  });

  it('scales a test that leaves a part out to 100', () => {
    const noListening = fullTest.slice(0, -1);
    expect(lessonTestScore(noListening, allRight.slice(0, -1), { scaled: true, retake: false }).score).toBe(100);
    // 41 of 81 possible points with the bonus: 50.6 → 51.
    const half = allRight.slice(0, -1).map((result, index) => (index < 5 || index >= 10 ? { correct: false, points: 0 } : result));
    expect(lessonTestScore(noListening, half, { scaled: true, retake: false }).score).toBe(Math.round(((35 + LESSON_TEST.bonus) / 81) * 100));
  });

  it('regrades wrong fill-ins to their full points, and a regraded retake stays at 80', () => {
    const wrongFills = allRight.map((result, index) => (index >= 10 && index < 13 ? { correct: false, points: 0 } : result));
    expect(lessonTestScore(fullTest, wrongFills, { scaled: false, retake: true }).score).toBe(79);
    const regraded = regradedResults(fullTest, wrongFills, new Set([10, 11, 12]));
    expect(regraded[10]).toEqual({ correct: true, points: 7 });
    expect(lessonTestScore(fullTest, regraded, { scaled: false, retake: true })).toEqual({ raw: 100, score: 80 });
  });
});

describe('storing lesson scores and their points', () => {
  // previous stored score, new attempt's score → stored, points
  const cases: Array<[string, number | undefined, number, number, number]> = [
    ['a first attempt', undefined, 70, 70, 70],
    ['a first attempt of 0', undefined, 0, 0, 0],
    ['a perfect retake after 70', 70, 80, 80, 10],
    ['a worse retake keeps the first score', 70, 50, 70, 0],
    ['a regrade that rises', 64, 78, 78, 14],
    ['a score out of range is clamped', undefined, 130, 100, 100],
  ];
  it.each(cases)('%s', (_, previous, score, stored, points) => {
    expect(storedLessonScore(previous, score)).toBe(stored);
    expect(lessonTestPoints(previous, storedLessonScore(previous, score))).toBe(points);
  });

  it.each([
    [undefined, false, false],
    [80, false, true],
    [81, false, false],
    [40, true, false],
  ] as const)('after a score of %s (retake used: %s) a retake is offered: %s', (score, used, offered) => {
    expect(isRetakeAvailable(score, used)).toBe(offered);
  });
});

describe('unit test results', () => {
  const result = (score: number) => ({ score, datePassed: '2026-12-13', isPlacementTest: false, totalQuestions: 29, correctAnswers: 25 });

  it('awards 185 for a first pass at 85, then 5 for 90, then nothing for 84', () => {
    const first = unitTestOutcome(undefined, 85, unitPassMark(true));
    expect(first).toEqual({ passed: true, store: true, points: 185, passBonus: true });
    const better = unitTestOutcome(result(85), 90, unitPassMark(true));
    expect(better).toEqual({ passed: true, store: true, points: 5, passBonus: false });
    const worse = unitTestOutcome(result(90), 84, unitPassMark(true));
    expect(worse).toEqual({ passed: true, store: false, points: 0, passBonus: false });
  });

  it('needs 90 as a placement test, and stores nothing for a fail', () => {
    expect(unitPassMark(false)).toBe(90);
    expect(unitTestOutcome(undefined, 85, unitPassMark(false))).toEqual({ passed: false, store: false, points: 0, passBonus: false });
    expect(unitTestOutcome(undefined, 90, unitPassMark(false)).store).toBe(true);
  });

  it('reports the percent of the points offered, within 0–100', () => {
    expect(unitPercent(94, 111)).toBe(85);
    expect(unitPercent(0, 0)).toBe(0);
  });
});

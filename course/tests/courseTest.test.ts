import { describe, expect, it } from 'vitest';
import { fillPlaceholders } from '../../base/i18n/translate';
import { FILL_IN, JUMBLED, MULTIPLE_CHOICE, NOTE, WORDS, worksheetLesson } from '../testing/worksheetItems';
import type { Lesson } from '../lesson';
import { buildCourseLessonTest, buildCourseUnitTest } from './courseTest';
import type { TestQuestion } from './testQuestions';

const translate = (key: string, values?: Record<string, string | number>) => fillPlaceholders(`${key} {meaning}{word}`, values);
const options = (seed: number) => ({ languageCode: 'en', romanized: false, translate, seed });
const count = (questions: readonly TestQuestion[], type: TestQuestion['type']) => questions.filter((q) => q.type === type).length;

const en = (text: string) => ({ en: text });
const earlier: Lesson = {
  ...worksheetLesson('1.1', [
    NOTE,
    {
      type: 'MULTIPLE_CHOICE',
      prompt: en('Choose.'),
      questions: [0, 1, 2, 3].map((n) => ({ question: en(`Earlier question ${n}`), options: [en('ก'), en('ข')], correctIndex: 1 })),
    },
    { type: 'JUMBLED_SENTENCE', prompt: en('Order.'), sentences: [{ correctOrder: ['ผม', 'ชื่อ', 'ต้น'], hint: en('My name is Ton.') }] },
  ]),
};
const lesson = worksheetLesson('1.3');
const small = { ...worksheetLesson('1.3', [MULTIPLE_CHOICE]), vocabulary: WORDS.slice(0, 3) };

describe('a lesson test built from the course', () => {
  // lessons → vocabulary, choice, fill-in, jumbled
  const cases: Array<[string, Lesson, Lesson[], [number, number, number, number]]> = [
    ['a lesson alone: its two choices, three fill-ins, two sentences', lesson, [], [4, 2, 3, 2]],
    ['with an earlier lesson, which tops up the choices', lesson, [earlier], [4, 5, 3, 2]],
    ['too few words and only choices', small, [], [0, 2, 0, 0]],
  ];
  it.each(cases)('%s', (_, own, before, [vocabulary, choice, fill, jumbled]) => {
    const questions = buildCourseLessonTest(own, before, options(1));
    expect([count(questions, 'VOCAB_MC'), count(questions, 'APP_MC'), count(questions, 'APP_FILL_BLANK'), count(questions, 'JUMBLED')]).toEqual([vocabulary, choice, fill, jumbled]);
    expect(count(questions, 'LISTENING')).toBe(0);
  });

  it('takes the lesson’s own items before those of earlier lessons', () => {
    const questions = buildCourseLessonTest(lesson, [earlier], options(3));
    const choices = questions.filter((q) => q.type === 'APP_MC');
    expect(choices.filter((q) => q.type === 'APP_MC' && q.question.startsWith('Earlier'))).toHaveLength(3);
    const sentences = questions.filter((q) => q.type === 'JUMBLED');
    expect(sentences.every((q) => q.type === 'JUMBLED' && !q.correctOrder.includes('ผม'))).toBe(true);
  });

  it('keeps the course’s "/" alternatives and scrambles each sentence out of order', () => {
    const questions = buildCourseLessonTest(lesson, [], options(5));
    const we = questions.find((q) => q.type === 'APP_FILL_BLANK' && q.start.startsWith('___รู้จัก'));
    expect(we).toMatchObject({ correctAnswer: 'เรา', accepted: ['เรา', 'พวกเรา'] });
    for (const question of questions) {
      if (question.type !== 'JUMBLED') continue;
      expect([...question.scrambledWords].sort()).toEqual([...question.correctOrder].sort());
      expect(question.scrambledWords).not.toEqual(question.correctOrder);
    }
  });

  it('is the same test for the same seed and another for another seed', () => {
    expect(buildCourseLessonTest(lesson, [earlier], options(11))).toEqual(buildCourseLessonTest(lesson, [earlier], options(11)));
    expect(buildCourseLessonTest(lesson, [earlier], options(11))).not.toEqual(buildCourseLessonTest(lesson, [earlier], options(12)));
  });
});

describe('a unit test built from the course', () => {
  it('has vocabulary, situational and production sections with the counts the unit offers', () => {
    const sections = buildCourseUnitTest([earlier, lesson, { ...worksheetLesson('1.4', [FILL_IN, JUMBLED]) }], options(2));
    expect(sections.map((section) => [section.id, section.questions.length])).toEqual([
      ['vocabulary', 4],
      ['situational', 8],
      ['production', 2],
    ]);
    expect(sections[1]!.questions.map((q) => q.type)).toEqual(['APP_MC', 'APP_MC', 'APP_MC', 'APP_MC', 'APP_MC', 'APP_FILL_BLANK', 'APP_FILL_BLANK', 'APP_FILL_BLANK']);
    expect(sections.flatMap((s) => s.questions).every((q) => q.points === (q.type === 'VOCAB_MC' ? 3 : q.type === 'JUMBLED' ? 5 : 4))).toBe(true);
  });
});

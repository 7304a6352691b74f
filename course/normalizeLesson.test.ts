import { describe, expect, it } from 'vitest';
import { exerciseCountOf, localizedText } from './lesson';
import { normalizeLesson } from './normalizeLesson';

const PAYLOAD = {
  id: '2.7',
  title: 'Au marché',
  vocabulary: [
    { thai: 'ราคา', phonetic: 'raa-khaa', translations: 'prix', zhuyin: 'ㄌㄚ ㄎㄚ', hanzi: '拉卡' },
    { thai: 'แพง', phonetic: 'phɛɛŋ', translations: 'cher' },
  ],
  listeningSpeaking: {
    speakingPrompt: 'อันนี้ราคาเท่าไหร่ครับ',
    phoneticPrompt: 'an-níi raa-khaa thâo-rài khráp',
    speakingType: 'read',
    conversation: [{ speaker: 'A', line: 'สวัสดีครับ' }],
    comprehensionQuestions: { type: 'MULTIPLE_CHOICE', prompt: 'Choisissez.', questions: [{ question: 'Q ?', options: ['a', 'b', 'c'], correctIndex: 2 }] },
  },
  worksheet: [
    { type: 'CULTURAL_NOTE', title: 'Marchander', content: '**Pourquoi**\n\n• un' },
    { type: 'MATCHING', prompt: 'Associez.', pairs: [{ prompt: 'แพง', answer: 'cher' }] },
    { type: 'MULTIPLE_CHOICE', prompt: 'Choisissez.', questions: [{ question: 'Combien ?', options: ['เท่าไหร่', 'แพง', 'ถูก'], correctIndex: 0 }] },
    {
      type: 'FILL_IN_THE_BLANK',
      prompt: 'Complétez.',
      sentences: [
        { start: 'อันนี้ราคา___ครับ', correctAnswer: 'เท่าไหร่', end: ' (Combien ?)' },
        { start: '', correctAnswer: 'ลด/ลดราคา', end: '', options: ['ลด', 'แพง'] },
      ],
    },
    {
      type: 'JUMBLED_SENTENCE',
      prompt: 'Ordonnez.',
      sentences: [
        { correctOrder: ['ลด', 'ได้', 'ไหม'], hint: 'Vous pouvez baisser ?', tokens: ['ไหม', 'ลด', 'ได้'] },
        { correctOrder: ['แพง', 'จัง'], hint: '' },
      ],
    },
    { type: 'DRAWING', canvas: { width: 3 } },
  ],
  worksheetPhonetics: { แพง: { romanization: 'phɛɛŋ', zhuyin: 'ㄆㄝ', hanzi: '呸' } },
};

describe('normalizeLesson', () => {
  const lesson = normalizeLesson(PAYLOAD, 'fr');

  it('localises every learner-language text under the document locale and keeps the Thai and answers', () => {
    expect(lesson.title).toEqual({ fr: 'Au marché' });
    expect(lesson.vocabulary[0]).toEqual({
      thai: 'ราคา',
      phonetic: 'raa-khaa',
      translations: { fr: 'prix' },
      zhuyin: 'ㄌㄚ ㄎㄚ',
      hanzi: '拉卡',
      audioUrl: '',
    });
    expect(lesson.vocabulary[1]).not.toHaveProperty('zhuyin');
    expect(lesson.worksheet.slice(0, 5)).toEqual([
      { type: 'CULTURAL_NOTE', title: { fr: 'Marchander' }, content: { fr: '**Pourquoi**\n\n• un' } },
      { type: 'MATCHING', prompt: { fr: 'Associez.' }, pairs: [{ prompt: { fr: 'แพง' }, answer: { fr: 'cher' } }] },
      {
        type: 'MULTIPLE_CHOICE',
        prompt: { fr: 'Choisissez.' },
        questions: [{ question: { fr: 'Combien ?' }, options: [{ fr: 'เท่าไหร่' }, { fr: 'แพง' }, { fr: 'ถูก' }], correctIndex: 0 }],
      },
      {
        type: 'FILL_IN_THE_BLANK',
        prompt: { fr: 'Complétez.' },
        sentences: [
          { start: { fr: 'อันนี้ราคา___ครับ' }, correctAnswer: 'เท่าไหร่', end: { fr: ' (Combien ?)' } },
          { start: { fr: '' }, correctAnswer: 'ลด/ลดราคา', end: { fr: '' }, options: ['ลด', 'แพง'] },
        ],
      },
      {
        type: 'JUMBLED_SENTENCE',
        prompt: { fr: 'Ordonnez.' },
        sentences: [
          { correctOrder: ['ลด', 'ได้', 'ไหม'], hint: { fr: 'Vous pouvez baisser ?' }, tokens: ['ไหม', 'ลด', 'ได้'] },
          { correctOrder: ['แพง', 'จัง'] },
        ],
      },
    ]);
  });

  it('carries an item of an unknown type through unchanged', () => {
    expect(lesson.worksheet[5]).toEqual({ type: 'DRAWING', canvas: { width: 3 } });
  });

  it('localises the listening block, its conversation and its comprehension questions', () => {
    expect(lesson.listeningSpeaking).toEqual({
      speakingPrompt: { fr: 'อันนี้ราคาเท่าไหร่ครับ' },
      phoneticPrompt: { fr: 'an-níi raa-khaa thâo-rài khráp' },
      speakingType: 'read',
      conversation: [{ speaker: 'A', line: { fr: 'สวัสดีครับ' } }],
      comprehensionQuestions: {
        type: 'MULTIPLE_CHOICE',
        prompt: { fr: 'Choisissez.' },
        questions: [{ question: { fr: 'Q ?' }, options: [{ fr: 'a' }, { fr: 'b' }, { fr: 'c' }], correctIndex: 2 }],
      },
    });
    expect(lesson.worksheetPhonetics).toEqual(PAYLOAD.worksheetPhonetics);
  });

  it('reads back through the fallback chain: a French lesson shows its French text to a French learner only', () => {
    expect(localizedText(lesson.title, 'fr')).toBe('Au marché');
    // Any non-blank text is the last resort, so another locale still sees something.
    expect(localizedText(lesson.title, 'de-DE')).toBe('Au marché');
    expect(localizedText({ en: 'Prices', fr: 'Prix' }, 'de-DE')).toBe('Prices');
  });

  it('turns a catalog document into a lesson with its summary and without worksheet or block', () => {
    const summary = { worksheetCount: 6, exerciseCount: 5, hasListeningSpeaking: true, vocabularyWords: ['ราคา'] };
    const catalog = normalizeLesson(
      { id: '2.7', title: 'At the Market', vocabulary: [PAYLOAD.vocabulary[0]], worksheet: [], listeningSpeaking: null, contentSummary: summary },
      'en',
    );
    expect(catalog).toMatchObject({ id: '2.7', title: { en: 'At the Market' }, worksheet: [], listeningSpeaking: null, contentSummary: summary });
    expect(catalog.vocabulary.map((item) => item.thai)).toEqual(['ราคา']);
  });

  it("sizes a lesson by its stored exercise count, else by its items that are not notes", () => {
    expect(exerciseCountOf(lesson)).toBe(5);
    expect(exerciseCountOf({ ...lesson, contentSummary: { worksheetCount: 19, exerciseCount: 18, hasListeningSpeaking: true, vocabularyWords: [] } })).toBe(18);
  });

  it('gives a lesson without a listening block a null block', () => {
    expect(normalizeLesson({ id: '1.0', title: 'x', vocabulary: [], worksheet: [] }, 'en').listeningSpeaking).toBeNull();
  });

  it.each([null, [], 'text', {}, { id: '' }, { id: 3 }])('refuses a document without an identifier: %j', (document) => {
    expect(() => normalizeLesson(document, 'en')).toThrow('Lesson document has no identifier');
  });
});

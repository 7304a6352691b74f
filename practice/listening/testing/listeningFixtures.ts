// Small lessons and model answers for the listening tests.
import type { Lesson } from '../../../course/lesson';

/** A model's exercise as it arrives: two speakers, three questions, a phrase. */
export const GOOD_EXERCISE = {
  conversation: [
    { speaker: 'A', line: 'สวัสดีค่ะ ไปไหนคะ' },
    { speaker: 'B', line: 'ไปตลาดครับ' },
    { speaker: 'A', line: 'ซื้ออะไรคะ' },
  ],
  comprehensionQuestions: {
    type: 'MULTIPLE_CHOICE',
    prompt: 'Answer about the dialogue.',
    questions: [
      { question: 'Where is B going?', options: ['To the market', 'Home', 'To school'], correctIndex: 0 },
      { question: 'Who asks the questions?', options: ['B', 'A', 'Nobody'], correctIndex: 1 },
      { question: 'How polite is A?', options: ['Rude', 'Neutral', 'Polite'], correctIndex: 2 },
    ],
  },
  speakingPrompt: 'ไปตลาดครับ',
  phoneticPrompt: 'bpai dtà-làat khráp',
  speakingType: 'read',
};

export const SCORED_FEEDBACK = {
  isRecognizable: true,
  reasoning: '',
  overallScore: 4,
  pronunciationScore: 4,
  fluencyScore: 3,
  toneScore: 4,
  overallFeedback: 'Clear and easy to follow.',
  pronunciationFeedback: 'Good vowels.',
  fluencyFeedback: 'A little slow.',
  toneFeedback: 'The falling tone was right.',
  keyRecommendation: 'Link the words together.',
};

export const UNRECOGNIZED_FEEDBACK = { ...SCORED_FEEDBACK, isRecognizable: false, reasoning: 'Only background noise was heard.' };

export function listeningLesson(id: string, withBlock = true): Lesson {
  return {
    id,
    title: { en: 'At the Market' },
    vocabulary: [
      { thai: 'ตลาด', phonetic: 'dtà-làat', translations: { en: 'market' }, audioUrl: '' },
      { thai: 'ซื้อ', phonetic: 'sʉ́ʉ', translations: { en: 'to buy' }, audioUrl: '' },
    ],
    worksheet: [],
    listeningSpeaking: withBlock
      ? { speakingPrompt: { en: 'มะม่วงกิโลละเท่าไหร่คะ' }, phoneticPrompt: { en: 'má-mûaŋ gì-loo lá thâo-rài khá' }, speakingType: 'read' }
      : null,
  };
}

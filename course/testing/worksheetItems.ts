// Small worksheet items and lessons for tests, one of each kind, in the shapes the normaliser gives.
import type { CulturalNoteItem, FillInTheBlankItem, JumbledSentenceItem, Lesson, MatchingItem, MultipleChoiceItem, VocabularyItem, WorksheetItem } from '../lesson';

const en = (text: string) => ({ en: text });

export const NOTE: CulturalNoteItem = { type: 'CULTURAL_NOTE', title: en('Greeting with a wai'), content: en('**When**\n\nA short note.\n• First point\n• Second point') };

export const MATCHING: MatchingItem = {
  type: 'MATCHING',
  prompt: en('Match the Thai to its meaning.'),
  pairs: [
    { prompt: en('เรา'), answer: en('we') },
    { prompt: en('เขา'), answer: en('he') },
    // The same answer text as the pair before: still a pair of its own.
    { prompt: en('เธอ'), answer: en('he') },
  ],
};

export const MULTIPLE_CHOICE: MultipleChoiceItem = {
  type: 'MULTIPLE_CHOICE',
  prompt: en('Choose the best answer.'),
  questions: [
    { question: en('How do you ask "Who is he?"'), options: [en('เขาเป็นใคร'), en('ใครเป็นเขา'), en('เขาใครเป็น')], correctIndex: 0 },
    { question: en('Which word means "friend"?'), options: [en('บ้าน'), en('เพื่อน'), en('ยาม')], correctIndex: 1 },
  ],
};

export const FILL_IN: FillInTheBlankItem = {
  type: 'FILL_IN_THE_BLANK',
  prompt: en('Fill in the missing word.'),
  sentences: [
    { start: en('เขา___เพื่อนผม'), correctAnswer: 'เป็น', end: en(" (He's my friend.)") },
    { start: en('___รู้จักต้น'), correctAnswer: 'เรา/พวกเรา', end: en(' (We know Ton.)') },
    { start: en('บ้านอยู่___ที่ทำงาน'), correctAnswer: 'ใกล้ ไกล', end: en(' (near, far)') },
  ],
};

export const JUMBLED: JumbledSentenceItem = {
  type: 'JUMBLED_SENTENCE',
  prompt: en('Put the words in order.'),
  sentences: [
    { correctOrder: ['เขา', 'เป็น', 'เพื่อน'], hint: en("He's a friend.") },
    // The same word twice.
    { correctOrder: ['ดี', 'ดี', 'ครับ'], hint: en('Very good.'), tokens: ['ครับ', 'ดี', 'ดี'] },
  ],
};

export const WORDS: VocabularyItem[] = [
  { thai: 'เขา', phonetic: 'kháo', translations: en('he/she'), audioUrl: '' },
  { thai: 'เป็น', phonetic: 'bpen', translations: en('to be'), audioUrl: '' },
  { thai: 'เพื่อน', phonetic: 'phʉ̂an', translations: en('friend'), audioUrl: '' },
  { thai: 'เรา', phonetic: 'rao', translations: en('we'), audioUrl: '' },
];

/** A full lesson with the given worksheet (by default a note and one exercise of each type). */
export function worksheetLesson(id: string, worksheet: WorksheetItem[] = [NOTE, MATCHING, MULTIPLE_CHOICE, FILL_IN, JUMBLED]): Lesson {
  return { id, title: en(`Lesson ${id}`), vocabulary: WORDS, worksheet, listeningSpeaking: null };
}

// The two lessons built in the application: the learner's own name, and the spaced review.
import { thaiDisplayName } from '../learner';
import type { Lesson, LocalizedText, VocabularyItem, WorksheetItem } from './lesson';
import { NAME_LESSON_ID, REVIEW_LESSON_ID } from './lessonIds';
import { vocabularyAudioUrl } from './vocabularyAudio';

/** The profile fields the name lesson reads. */
export interface NameLessonProfile {
  firstName?: string | null;
  thaiFirstName?: string | null;
  thaiLastName?: string | null;
  thaiName?: string | null;
}

/**
 * The "my-name" lesson: one word, the learner's Thai name, with their first name as its
 * pronunciation. `translate` gives interface strings of `locale`. Null without a Thai name.
 */
export function buildNameLesson(profile: NameLessonProfile, locale: string, translate: (key: string) => string): Lesson | null {
  const thai = thaiDisplayName(profile);
  if (!thai) return null;
  return {
    id: NAME_LESSON_ID,
    title: { [locale]: translate('practiceMyName') },
    vocabulary: [
      {
        thai,
        phonetic: profile.firstName?.trim() ?? '',
        translations: { [locale]: translate('myName') },
        audioUrl: vocabularyAudioUrl(thai),
      },
    ],
    worksheet: [],
    listeningSpeaking: null,
  };
}

/** Every course locale but ru-RU, which falls back to English. */
export const REVIEW_LESSON_TITLE: LocalizedText = {
  en: 'Essential Review',
  fr: 'Révision essentielle',
  'pt-BR': 'Revisão essencial',
  'de-DE': 'Grundlagen wiederholen',
  'id-ID': 'Ulasan Penting',
  'es-419': 'Repaso esencial',
  'it-IT': 'Ripasso essenziale',
  'ja-JP': '基本の復習',
  'ko-KR': '필수 복습',
  'vi-VN': 'Ôn tập thiết yếu',
  'zh-CN': '核心复习',
  'zh-TW': '重點複習',
};

/** The review lesson around the words and items drawn for it; its practice block is generated later. */
export function buildReviewLesson(vocabulary: VocabularyItem[], worksheet: WorksheetItem[]): Lesson {
  return {
    id: REVIEW_LESSON_ID,
    title: REVIEW_LESSON_TITLE,
    vocabulary,
    worksheet,
    listeningSpeaking: { speakingPrompt: {}, phoneticPrompt: {}, speakingType: 'read' },
  };
}

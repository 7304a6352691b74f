import { describe, expect, it } from 'vitest';
import { LANGUAGES } from '../base/i18n/registry';
import { localizedText } from './lesson';
import { buildNameLesson, buildReviewLesson, REVIEW_LESSON_TITLE } from './specialLessons';

describe('the name lesson', () => {
  const translate = (key: string) => ({ practiceMyName: 'Mon prénom', myName: 'mon prénom' })[key] ?? key;

  it('is one word: the Thai name, pronounced as the first name, titled in the current locale', () => {
    expect(buildNameLesson({ firstName: ' Ann ', thaiName: 'แอน' }, 'fr', translate)).toEqual({
      id: 'my-name',
      title: { fr: 'Mon prénom' },
      vocabulary: [{ thai: 'แอน', phonetic: 'Ann', translations: { fr: 'mon prénom' }, audioUrl: '' }],
      worksheet: [],
      listeningSpeaking: null,
    });
  });

  it('does not exist without a Thai name', () => {
    expect(buildNameLesson({ firstName: 'Ann' }, 'fr', translate)).toBeNull();
  });
});

describe('the review lesson', () => {
  it('is titled in every course locale but ru-RU, which reads the English title', () => {
    const missing = LANGUAGES.map((language) => language.code).filter((code) => !REVIEW_LESSON_TITLE[code]);
    expect(missing).toEqual(['ru-RU']);
    expect(localizedText(REVIEW_LESSON_TITLE, 'ru-RU')).toBe('Essential Review');
  });

  it('holds the drawn words and items and a read-aloud block for the generated practice', () => {
    const vocabulary = [{ thai: 'กา', phonetic: 'gaa', translations: { en: 'crow' }, audioUrl: '' }];
    const lesson = buildReviewLesson(vocabulary, []);
    expect(lesson).toMatchObject({ id: 'review', vocabulary, worksheet: [] });
    expect(lesson.listeningSpeaking).toEqual({ speakingPrompt: {}, phoneticPrompt: {}, speakingType: 'read' });
  });
});

// How a plan task is shown and where it leads: its title and description in the interface
// language (with the lesson's own title where it has one), its icon, and the screen it opens.
import type { Strings } from '../../base/i18n/strings';
import { pathTo, PATHS } from '../../base/routes/paths';
import { localizedText, type Lesson } from '../../course/lesson';
import { lessonMasteryPercent } from '../../course/progress';
import { worksheetProgress, type LearnerFields } from '../../learner';
import type { PlanTask, SkillType } from '../plan';

const ICONS: Readonly<Record<PlanTask['category'], string>> = {
  review: 'schedule',
  flashcards: 'style',
  worksheet: 'edit_note',
  listening_speaking: 'record_voice_over',
  test: 'quiz',
  conversation: 'chat',
  writing: 'draw',
  reading: 'auto_stories',
  stories: 'menu_book',
  culture: 'movie',
  alphabet: 'abc',
};

/** Title keys of lesson tasks: with the lesson's title, and without one. */
const LESSON_TITLES: Partial<Record<PlanTask['category'], [string, string]>> = {
  flashcards: ['planTaskFlashcardsTitle', 'planTaskFlashcardsFallbackTitle'],
  worksheet: ['planTaskWorksheetTitle', 'planTaskWorksheetFallbackTitle'],
  listening_speaking: ['planTaskListeningSpeakingTitle', 'planTaskListeningSpeakingFallbackTitle'],
  test: ['planTaskTestTitle', 'planTaskTestFallbackTitle'],
};

const SKILL_TEXTS: Partial<Record<PlanTask['category'], [string, string]>> = {
  conversation: ['planTaskConversationTitle', 'planTaskConversationDescription'],
  writing: ['planTaskWritingTitle', 'planTaskWritingDescription'],
  stories: ['planTaskStoriesTitle', 'planTaskStoriesDescription'],
  culture: ['planTaskCultureTitle', 'planTaskCultureDescription'],
  alphabet: ['planTaskAlphabetTitle', 'planTaskAlphabetDescription'],
  reading: ['planTaskThaiScriptTitle', 'planTaskThaiScriptDescription'],
};

export interface TaskText {
  icon: string;
  title: string;
  description: string;
}

/** The task's texts; `lesson` is its lesson when the catalog knows it. */
export function taskText(task: PlanTask, { t, languageCode }: Pick<Strings, 't' | 'languageCode'>, lesson: Lesson | undefined, learner: LearnerFields): TaskText {
  const icon = ICONS[task.category];
  const lessonTitle = lesson ? localizedText(lesson.title, languageCode) : '';
  const skill = SKILL_TEXTS[task.category];
  if (skill) return { icon, title: t(skill[0]), description: t(skill[1]) };
  if (task.category === 'review') return { icon, title: t('planTaskReviewTitle'), description: t('planTaskReviewCountDescription', { count: task.meta?.vocabCount ?? 0 }) };

  const [withLesson, fallback] = LESSON_TITLES[task.category]!;
  const title = lessonTitle ? t(withLesson, { lesson: lessonTitle }) : t(fallback);
  switch (task.category) {
    case 'flashcards':
      return { icon, title, description: t('planTaskFlashcardsDescription', { mastery: lesson ? lessonMasteryPercent(lesson, learner) : 0 }) };
    case 'worksheet': {
      const completed = Object.keys(worksheetProgress(learner)[task.lessonId ?? ''] ?? {}).length;
      const total = lesson?.contentSummary?.worksheetCount ?? lesson?.worksheet.length ?? completed;
      return { icon, title, description: t('planTaskWorksheetDescription', { completed, total }) };
    }
    case 'listening_speaking':
      return { icon, title, description: t('planTaskListeningSpeakingDescription') };
    default:
      return { icon, title, description: t('planTaskTestDescription') };
  }
}

const SKILL_PATHS: Readonly<Record<SkillType, string>> = {
  review: PATHS.review,
  conversation: PATHS.conversationTopics,
  writing: PATHS.writingLessons,
  reading: PATHS.readingLessons,
  culture: PATHS.culture,
  stories: PATHS.stories,
};

/** The address a task opens: its lesson section, or its skill screen. */
export function taskPath(task: PlanTask): string {
  if (task.lessonId) return pathTo(PATHS.lesson, { lessonId: task.lessonId }, { tab: task.lessonTab ?? 'vocabulary' });
  return SKILL_PATHS[task.skillType ?? 'review'];
}

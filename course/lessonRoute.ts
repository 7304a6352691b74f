// Turns a lesson identifier from a route into a lesson: a course lesson, the name lesson, or one
// of the learner's personal lessons.
import { serviceKey } from '../base/services/registry';
import type { CatalogService } from './catalogService';
import type { Lesson } from './lesson';
import { CUSTOM_LESSON_ID, NAME_LESSON_ID, unitOfLessonId } from './lessonIds';
import { buildNameLesson, type NameLessonProfile } from './specialLessons';
import { isCourseUnit } from './units';

/** Reads a learner's personal lesson; null when it does not exist or is not theirs. */
export type CustomLessonLookup = (userId: string, lessonId: string) => Promise<Lesson | null>;

/** The personal-lesson store's reader; null while the app has no personal lessons. */
export const CUSTOM_LESSONS = serviceKey<CustomLessonLookup | null>('customLessons');

export interface LessonRouteContext {
  catalog: Pick<CatalogService, 'getLesson' | 'loadLessonOnDemand'>;
  languageCode: string;
  translate: (key: string) => string;
  profile: NameLessonProfile | null;
  /** The signed-in learner, or null. */
  userId: string | null;
  customLessons: CustomLessonLookup | null;
  log?: Pick<Console, 'warn'>;
}

/** The course lesson when it is already full, so a screen can show it without waiting. */
export function readyCourseLesson(id: string, catalog: LessonRouteContext['catalog']): Lesson | undefined {
  const unit = unitOfLessonId(id);
  return unit !== null && isCourseUnit(unit) ? catalog.getLesson(id) : undefined;
}

/** The lesson a route names, or null (the route then goes home). */
export async function resolveLessonRoute(id: string, context: LessonRouteContext): Promise<Lesson | null> {
  const { catalog, log = console } = context;
  const unit = unitOfLessonId(id);
  try {
    if (unit !== null && isCourseUnit(unit)) {
      return catalog.getLesson(id) ?? (await catalog.loadLessonOnDemand(id));
    }
    if (id === NAME_LESSON_ID && context.profile) {
      return buildNameLesson(context.profile, context.languageCode, context.translate);
    }
    if (context.userId && CUSTOM_LESSON_ID.test(id) && context.customLessons) {
      return await context.customLessons(context.userId, id);
    }
  } catch (error) {
    log.warn('Failed to resolve route resource:', error);
  }
  return null;
}

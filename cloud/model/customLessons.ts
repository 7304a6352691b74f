import type { DocumentStore } from '../contract';
import { CloudError } from '../errors';
import { doc, type DocumentRef } from '../refs';
import type { DocumentData } from '../snapshots';
import { COLLECTIONS } from './collections';
import { readDoc, type PolicyOptions } from './readPolicies';

const CUSTOM_LESSON_ID = /^custom-\d+$/;

/**
 * A personal lesson is stored as `custom_lessons/<uid>_custom-<n>`, so learners' lessons never
 * share a document; the lesson's own `id` stays "custom-<n>".
 */
export function customLessonRef(uid: string, lessonId: string): DocumentRef {
  if (!CUSTOM_LESSON_ID.test(lessonId)) throw new CloudError('invalid-argument', `"${lessonId}" is not a personal lesson id.`);
  return doc(COLLECTIONS.CUSTOM_LESSONS, `${uid}_${lessonId}`);
}

/**
 * Reads a learner's personal lesson. An older document stored under the bare lesson id is
 * accepted only when its `uid` is the learner's; anyone else's lesson reads as missing.
 */
export async function readCustomLesson(store: DocumentStore, uid: string, lessonId: string, options: PolicyOptions = {}): Promise<DocumentData | null> {
  const scoped = { scope: options.scope ?? 'custom_vocab/lesson_item' };
  const own = await readDoc(store, customLessonRef(uid, lessonId), scoped);
  if (own.exists()) return own.get('uid') === uid ? own.data()! : null;
  const legacy = await readDoc(store, doc(COLLECTIONS.CUSTOM_LESSONS, lessonId), scoped);
  return legacy.exists() && legacy.get('uid') === uid ? legacy.data()! : null;
}

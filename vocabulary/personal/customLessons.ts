// The learner's personal lessons in `custom_lessons`, stored under "<uid>_custom-<n>" and read
// into the lesson model every lesson screen uses.
import type { Lesson } from '../../course/lesson';
import { CUSTOM_LESSON_ID } from '../../course/lessonIds';
import { normalizeLesson } from '../../course/normalizeLesson';
import {
  COLLECTIONS,
  collection,
  customLessonRef,
  doc,
  orderBy,
  query,
  readCustomLesson,
  readTimestampMs,
  serverTimestamp,
  stripUndefined,
  watchQuery,
  where,
  type DocumentData,
  type DocumentStore,
  type Unsubscribe,
} from '../../cloud';
import { sortCustomLessons } from './lessonOrder';

export interface CustomLesson extends Lesson {
  isCustom: true;
  customWordIds: string[];
  /** Milliseconds; 0 when unknown. */
  generatedAt: number;
}

/** A generated lesson as it is written, before the store adds the owner and the time. */
export interface CustomLessonDocument extends DocumentData {
  id: string;
  languageCode: string;
  customWordIds: string[];
  title: string;
  vocabulary: Array<{ thai: string; phonetic: string; translations: string }>;
  worksheet: DocumentData[];
  listeningSpeaking: DocumentData | null;
}

const LESSONS_SCOPE = 'custom_vocab/lessons';

/**
 * A stored personal lesson as a `Lesson`. Its texts are in the one language it was generated in,
 * so each is labelled once and reads the same in every interface language.
 */
function customLessonOf(data: DocumentData, documentId: string, uid: string): CustomLesson {
  const id = typeof data.id === 'string' && data.id !== '' ? data.id : documentId.replace(`${uid}_`, '');
  const ids = Array.isArray(data.customWordIds) ? data.customWordIds.filter((word): word is string => typeof word === 'string') : [];
  return { ...normalizeLesson({ ...data, id }, 'en'), isCustom: true, customWordIds: ids, generatedAt: readTimestampMs(data.generatedAt) };
}

/** The learner's lesson, or null when it is missing, not theirs, or the id is no personal lesson id. */
export async function getUserCustomLessonById(store: DocumentStore, uid: string, lessonId: string): Promise<CustomLesson | null> {
  if (!uid || !CUSTOM_LESSON_ID.test(lessonId)) return null;
  const data = await readCustomLesson(store, uid, lessonId);
  return data ? customLessonOf(data, lessonId, uid) : null;
}

/** The learner's lessons, live, in display order. A lesson stored twice (the old and the current path) shows once, from the current path. */
export function subscribeToCustomLessons(store: DocumentStore, uid: string, onChange: (lessons: CustomLesson[]) => void, onError: (error: Error) => void): Unsubscribe {
  const lessonsQuery = query(collection(COLLECTIONS.CUSTOM_LESSONS), where('uid', '==', uid), orderBy('generatedAt', 'asc'));
  return watchQuery(
    store,
    lessonsQuery,
    {
      next: (snapshot) => {
        const byId = new Map<string, CustomLesson>();
        for (const document of snapshot.docs) {
          const lesson = customLessonOf(document.data() ?? {}, document.id, uid);
          if (!byId.has(lesson.id) || document.id === `${uid}_${lesson.id}`) byId.set(lesson.id, lesson);
        }
        onChange(sortCustomLessons([...byId.values()]));
      },
      error: onError,
    },
    { scope: LESSONS_SCOPE },
  );
}

/**
 * Saves a generated lesson and assigns its words to it in one atomic write. The lesson is created
 * only if absent, and only while every word is still the learner's and unassigned, so a lesson is
 * never written twice and no word ends up in two lessons.
 */
export async function saveGeneratedLesson(store: DocumentStore, uid: string, lesson: CustomLessonDocument): Promise<void> {
  const lessonRef = customLessonRef(uid, lesson.id);
  await store.runTransaction(async (transaction) => {
    if ((await transaction.get(lessonRef)).exists()) throw new Error(`The personal lesson ${lesson.id} exists already.`);
    const words = await Promise.all(lesson.customWordIds.map((id) => transaction.get(doc(COLLECTIONS.CUSTOM_WORDS, id))));
    if (words.some((word) => !word.exists() || word.get('uid') !== uid || word.get('lessonId') !== undefined)) {
      throw new Error('Some Cloud Dictionary words changed while the lesson was being created.');
    }
    transaction.set(lessonRef, stripUndefined({ ...lesson, isCustom: true, uid, generatedAt: serverTimestamp() }));
    for (const word of words) transaction.update(word.ref, { lessonId: lesson.id });
  });
}

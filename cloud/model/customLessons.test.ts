import 'fake-indexeddb/auto';
import { beforeAll, describe, expect, it } from 'vitest';
import { useLocalServices } from '../testing/localServices';
import { doc } from '../refs';
import { customLessonRef, readCustomLesson } from './customLessons';

const services = useLocalServices('custom-lessons');

beforeAll(async () => {
  const { store } = services();
  await store.setDoc(customLessonRef('u1', 'custom-1'), { id: 'custom-1', uid: 'u1', title: 'mine' });
  await store.setDoc(customLessonRef('u2', 'custom-1'), { id: 'custom-1', uid: 'u2', title: 'theirs' });
  await store.setDoc(doc('custom_lessons', 'custom-2'), { id: 'custom-2', uid: 'u1', title: 'old mine' });
  await store.setDoc(doc('custom_lessons', 'custom-3'), { id: 'custom-3', uid: 'u2', title: 'old theirs' });
  await store.setDoc(customLessonRef('u1', 'custom-4'), { id: 'custom-4', uid: 'u2', title: 'planted' });
});

describe('personal lessons', () => {
  it('live under <uid>_custom-<n>', () => {
    expect(customLessonRef('u1', 'custom-12').path).toBe('custom_lessons/u1_custom-12');
    expect(() => customLessonRef('u1', '1.3')).toThrow('not a personal lesson id');
  });

  it.each([
    ['u1', 'custom-1', 'mine'],
    ['u2', 'custom-1', 'theirs'],
    ['u1', 'custom-2', 'old mine'],
    ['u1', 'custom-3', null],
    ['u1', 'custom-4', null],
    ['u1', 'custom-9', null],
  ])('learner %s reading %s gets %s', async (uid, lessonId, title) => {
    const lesson = await readCustomLesson(services().store, uid, lessonId);
    expect(lesson?.title ?? null).toBe(title);
  });
});

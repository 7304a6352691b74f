import 'fake-indexeddb/auto';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { useLocalServices } from '../../cloud/testing/localServices';
import { createLearnerDocument, learnerRef } from '../../learner';
import { createReviewScheduler } from './reviewScheduler';

const NOW = 1_700_000_000;
const cloud = useLocalServices('review-scheduler');
const scheduler = createReviewScheduler(async () => cloud().store);
const storedSchedule = async (uid: string) => (await cloud().store.getDoc(learnerRef(uid))).get('reviewSchedule') as Record<string, unknown>;

beforeAll(async () => {
  await createLearnerDocument(cloud().store, 'mai', { uid: 'mai', reviewSchedule: { น้ำ: { lessonId: '1.1', streak: 4, dueAt: NOW } } });
});
afterEach(() => scheduler.stopLearner());

describe('the review schedule writes', () => {
  it('write a word with dots as one key and leave the other words alone', async () => {
    await scheduler.recordAnswer('mai', { lessonId: '2.5', word: 'ก.ข.', currentStreak: 0, wasRight: true }, NOW);
    await scheduler.recordAnswer('mai', { lessonId: '2.5', word: 'a.b', currentStreak: 5, wasRight: false }, NOW);
    expect(await storedSchedule('mai')).toEqual({
      น้ำ: { lessonId: '1.1', streak: 4, dueAt: NOW },
      'ก.ข.': { lessonId: '2.5', streak: 1, dueAt: NOW + 28_800 },
      'a.b': { lessonId: '2.5', streak: 1, dueAt: NOW + 28_800 },
    });
  });

  it('marks a word learned, without a due time, when a right answer reaches 9', async () => {
    expect(await scheduler.recordAnswer('mai', { lessonId: '1.1', word: 'น้ำ', currentStreak: 8, wasRight: true }, NOW)).toBe(9);
    expect((await storedSchedule('mai'))['น้ำ']).toEqual({ lessonId: '1.1', streak: 9, dueAt: null });
    await scheduler.markFlashcardAsLearned('mai', { lessonId: '1.1', word: 'ไฟ' });
    expect((await storedSchedule('mai'))['ไฟ']).toEqual({ lessonId: '1.1', streak: 9, dueAt: null });
  });

  it('writes nothing without a learner, a lesson or a word', async () => {
    const before = await storedSchedule('mai');
    await scheduler.saveFlashcardReviewResult('mai', { lessonId: '', word: 'ดิน', streak: 1, nextReviewAt: NOW });
    await scheduler.saveFlashcardReviewResult('mai', { lessonId: '1.1', word: '', streak: 1, nextReviewAt: NOW });
    await scheduler.saveFlashcardReviewResult('', { lessonId: '1.1', word: 'ดิน', streak: 1, nextReviewAt: NOW });
    expect(await storedSchedule('mai')).toEqual(before);
  });
});

describe('the live schedule', () => {
  it('follows the learner document, so an answer shows at once, and forgets the learner who leaves', async () => {
    scheduler.startLearner('mai');
    await expect.poll(() => scheduler.getState().loaded).toBe(true);
    await scheduler.recordAnswer('mai', { lessonId: '3.2', word: 'ลม', currentStreak: 1, wasRight: true }, NOW);
    await expect.poll(() => scheduler.getState().schedule['ลม']).toEqual({ lessonId: '3.2', streak: 2, dueAt: NOW + 86_400 });
    scheduler.stopLearner();
    expect(scheduler.getState()).toEqual({ uid: null, schedule: {}, starredWords: [], loaded: false });
  });
});

describe('starring', () => {
  it('keeps every star set at the same time, and unstars one word only', async () => {
    await createLearnerDocument(cloud().store, 'star', { uid: 'star', starredWords: ['ไฟ'] });
    const starred = async () => (await cloud().store.getDoc(learnerRef('star'))).get('starredWords') as string[];
    await Promise.all(['น้ำ', 'ดิน', 'ลม'].map((word) => scheduler.setStarred('star', word, true)));
    expect(new Set(await starred())).toEqual(new Set(['ไฟ', 'น้ำ', 'ดิน', 'ลม']));
    await Promise.all([scheduler.setStarred('star', 'ไฟ', false), scheduler.setStarred('star', 'ไฟ', true), scheduler.setStarred('star', 'ดิน', false)]);
    expect(await starred()).toEqual(expect.arrayContaining(['น้ำ', 'ลม']));
    expect(await starred()).not.toContain('ดิน');
  });
});

// @vitest-environment happy-dom
import 'fake-indexeddb/auto';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { createStore } from '../../base/services/store';
import { useLocalServices } from '../../cloud/testing/localServices';
import { createLearnerDocument, learnerRef, type ReviewEntry } from '../../learner';
import { memorySettings } from '../../utils/testing/testServices';
import { createReviewScheduler } from '../../vocabulary/review';
import type { Lesson } from '../lesson';
import { createFlashcardOptions } from './flashcardOptions';
import { createFlashcardSession, TIMING, type FlashcardSession } from './flashcardSession';

const NOW = 1_700_000_000;
const cloud = useLocalServices('flashcard-session');
const reviews = createReviewScheduler(async () => cloud().store);

function lesson(id: string, ...thai: string[]): Lesson {
  return { id, title: { en: id }, vocabulary: thai.map((word) => ({ thai: word, phonetic: word, translations: { en: word }, audioUrl: '' })), worksheet: [], listeningSpeaking: null };
}
const earlier = lesson('1.1', 'น้ำ');
const current = lesson('1.3', 'ไก่', 'ไข่');

beforeAll(async () => {
  const due: ReviewEntry = { lessonId: '1.1', streak: 3, dueAt: NOW - 10 };
  await createLearnerDocument(cloud().store, 'mai', { uid: 'mai', reviewSchedule: { น้ำ: due }, starredWords: [] });
  reviews.startLearner('mai');
  await vi.waitFor(() => expect(reviews.getState().loaded).toBe(true));
});

const sessions: FlashcardSession[] = [];
afterEach(() => sessions.splice(0).forEach((session) => session.dispose()));

function open(overrides: { addPoints?: () => Promise<unknown>; reviews?: typeof reviews } = {}) {
  const awarded: Array<[string, number, string]> = [];
  const shown: number[] = [];
  const sounds = { right: vi.fn(), wrong: vi.fn(), flip: vi.fn(), star: vi.fn(), setComplete: vi.fn(), tick: vi.fn() };
  const played: string[] = [];
  const session = createFlashcardSession({
    lesson: current,
    uid: 'mai',
    reviews: overrides.reviews ?? reviews,
    catalog: { ...createStore({ units: [{ lessons: [earlier, current] }] }), loadLessonOnDemand: async () => null },
    customLessons: () => [],
    addPoints:
      overrides.addPoints ??
      (async (uid, points, label) => {
        awarded.push([uid, points, label]);
      }),
    showPoints: (amount) => shown.push(amount),
    sounds,
    wordAudio: { available: () => true, preload: async () => {}, play: async (item) => void played.push(item.thai) },
    options: createFlashcardOptions(memorySettings()),
    random: () => 0,
    now: () => NOW,
    log: { warn: vi.fn() },
  });
  sessions.push(session);
  return { session, awarded, shown, sounds, played };
}

/** Waits for the next card to take input, or for the set to end. */
const settle = (session: FlashcardSession) =>
  vi.waitFor(() => expect(session.getState().run?.complete || session.getState().run?.locked === false).toBe(true), { timeout: 3000 });
const stored = async () => (await cloud().store.getDoc(learnerRef('mai'))).data()!;

describe('a flashcard set on the local back end', () => {
  it('writes each answer to the schedule under the word’s lesson, stars a word missed twice, and awards 5 points', async () => {
    const { session, awarded, shown, sounds, played } = open();
    await session.start(false);
    const run = () => session.getState().run!;
    expect(run().queue.map(({ thai }) => thai).sort()).toEqual(['น้ำ', 'ไก่', 'ไข่'].sort());
    expect(played).toHaveLength(1);

    const answers: Record<string, Array<'right' | 'wrong'>> = { ไก่: ['wrong', 'wrong', 'right'], ไข่: ['right'], น้ำ: ['right'] };
    while (!run().complete) {
      const word = run().queue[0]!.thai;
      session.flip();
      session.answer(answers[word]!.shift()!);
      await settle(session);
    }
    expect(sounds.star).toHaveBeenCalledTimes(1);
    await vi.waitFor(async () => expect((await stored()).starredWords).toEqual(['ไก่']));
    await vi.waitFor(() => expect(session.getState().run).toBeNull(), { timeout: TIMING.SET_COMPLETE_MS + 500 });
    expect(sounds.setComplete).toHaveBeenCalled();
    expect(awarded).toEqual([['mai', 5, 'Flashcard Set']]);
    await vi.waitFor(() => expect(shown).toEqual([5]));

    const schedule = (await stored()).reviewSchedule as Record<string, ReviewEntry>;
    expect(schedule['ไก่']).toEqual({ lessonId: '1.3', streak: 2, dueAt: NOW + 86_400 });
    expect(schedule['ไข่']).toEqual({ lessonId: '1.3', streak: 1, dueAt: NOW + 28_800 });
    expect(schedule['น้ำ']).toEqual({ lessonId: '1.1', streak: 4, dueAt: NOW + 604_800 });
  });

  it('ends without points on exit, and keeps the run going when the points fail', async () => {
    const { session, awarded } = open();
    await session.start(false);
    session.exit();
    expect(session.getState().run).toBeNull();
    await new Promise((resolve) => setTimeout(resolve, TIMING.SET_COMPLETE_MS));
    expect(awarded).toEqual([]);

    const failing = open({ addPoints: () => Promise.reject(new Error('offline')) });
    await failing.session.start(true);
    expect(failing.session.getState().run?.queue.map(({ thai }) => thai)).toEqual(['ไก่']);
    failing.session.flip();
    failing.session.answer('right');
    await vi.waitFor(() => expect(failing.session.getState().run).toBeNull(), { timeout: 3000 });
    expect(failing.shown).toEqual([]);
  });
});

describe('starring from the word list', () => {
  it('shows a star at once, keeps it once written, and takes it back when the write fails', async () => {
    const { session } = open();
    session.toggleStar('ไข่');
    expect(session.isStarred('ไข่')).toBe(true);
    await vi.waitFor(() => expect(session.getState().pendingStars).toEqual({}));
    expect(session.isStarred('ไข่')).toBe(true);

    const failing = open({ reviews: { ...reviews, setStarred: () => Promise.reject(new Error('offline')) } });
    failing.session.toggleStar('ไข่');
    expect(failing.session.isStarred('ไข่')).toBe(false);
    await vi.waitFor(() => expect(failing.session.getState().pendingStars).toEqual({}));
    expect(failing.session.isStarred('ไข่')).toBe(true);
  });
});

import 'fake-indexeddb/auto';
import { describe, expect, it, vi } from 'vitest';
import { dayKey, type CloudServices } from '../../cloud';
import { useLocalWindows } from '../../cloud/testing/localServices';
import { createPointsService } from '../../community/points';
import { createLearnerDocument, learnerRef } from '../../learner';
import { createWorksheetProgressService, type WorksheetProgressService } from '../progress';
import { MATCHING, MULTIPLE_CHOICE, worksheetLesson } from '../testing/worksheetItems';
import type { ExerciseAnswers } from './answers';
import { createWorksheetSession, type WorksheetSessionOptions } from './worksheetSession';

const openWindows = useLocalWindows('worksheet-session');

// With every random draw 0, the review exercise (the earlier lesson's multiple choice) stands
// before the first exercise: note 0, review, matching 1, multiple choice 2, fill in 3, jumbled 4.
const LESSON = worksheetLesson('1.3');
const EARLIER = worksheetLesson('1.0', [MULTIPLE_CHOICE]);
const [NOTE_AT, REVIEW_AT, MATCHING_AT, CHOICE_AT, FILL_AT, JUMBLED_AT] = [0, 1, 2, 3, 4, 5];

interface Harness {
  services: CloudServices;
  uid: string;
  shown: number[];
  logged: unknown[][];
  open(options?: Partial<WorksheetSessionOptions>): ReturnType<typeof createWorksheetSession>;
  learner(): Promise<Record<string, unknown>>;
}

async function harness(): Promise<Harness> {
  const [services] = await openWindows(1);
  const uid = 'mali';
  await createLearnerDocument(services!.store, uid, { uid, totalPoints: 10, lastActivityDate: dayKey(new Date()), currentStreak: 1 });
  const shown: number[] = [];
  const logged: unknown[][] = [];
  const points = createPointsService({ store: async () => services!.store });
  return {
    services: services!,
    uid,
    shown,
    logged,
    open: (options = {}) =>
      createWorksheetSession({
        lesson: LESSON,
        lessonsInMemory: [EARLIER],
        uid,
        progress: createWorksheetProgressService(async () => services!.store),
        addPoints: points.addPoints,
        showPoints: (amount) => shown.push(amount),
        convertToThai: null,
        random: () => 0,
        log: { warn: (...args: unknown[]) => logged.push(args) },
        ...options,
      }),
    learner: async () => (await services!.store.getDoc(learnerRef(uid))).data()!,
  };
}

const allRightChoice: ExerciseAnswers['MULTIPLE_CHOICE'] = [0, 1];

describe('a worksheet session', () => {
  it('shows the review exercise among the lesson\'s items', async () => {
    const { open } = await harness();
    const session = open();
    expect(session.getState().items.map(({ item, lessonPosition }) => [item.type, lessonPosition])).toEqual([
      ['CULTURAL_NOTE', 0],
      ['MULTIPLE_CHOICE', null],
      ['MATCHING', 1],
      ['MULTIPLE_CHOICE', 2],
      ['FILL_IN_THE_BLANK', 3],
      ['JUMBLED_SENTENCE', 4],
    ]);
    expect(session.getState().answers[NOTE_AT]).toBeNull();
  });

  it('stores a check under the lesson position, awards a point per right part and shows them', async () => {
    const { open, learner, shown } = await harness();
    const session = open();
    await session.open();
    session.setAnswer(CHOICE_AT, [0, 2]);
    await session.check(CHOICE_AT);
    expect(session.getState().submissions[CHOICE_AT]).toEqual({ type: 'MULTIPLE_CHOICE', results: [true, false] });
    const stored = await learner();
    expect(stored.worksheetProgress).toEqual({ '1.3': { '2': { type: 'MULTIPLE_CHOICE', results: [true, false] } } });
    expect(stored.totalPoints).toBe(11);
    expect(shown).toEqual([1]);
    // A checked exercise is locked.
    session.setAnswer(CHOICE_AT, allRightChoice);
    expect(session.getState().answers[CHOICE_AT]).toEqual([0, 2]);
  });

  it('stores a matching exercise checked with nothing linked, and awards nothing', async () => {
    const { open, learner, shown } = await harness();
    const session = open();
    await session.open();
    await session.check(MATCHING_AT);
    expect((await learner()).worksheetProgress).toEqual({ '1.3': { '1': { type: 'MATCHING', results: [false, false, false] } } });
    expect((await learner()).totalPoints).toBe(10);
    expect(shown).toEqual([]);
  });

  it('awards the points of every check, clears the stored result on try again, and starts the answer over', async () => {
    const { open, learner, shown } = await harness();
    const session = open();
    await session.open();
    session.setAnswer(CHOICE_AT, allRightChoice);
    await session.check(CHOICE_AT);
    await session.tryAgain(CHOICE_AT);
    expect(session.getState().submissions[CHOICE_AT]).toBeNull();
    expect(session.getState().answers[CHOICE_AT]).toEqual([null, null]);
    expect((await learner()).worksheetProgress).toEqual({ '1.3': {} });
    session.setAnswer(CHOICE_AT, allRightChoice);
    await session.check(CHOICE_AT);
    expect(shown).toEqual([2, 2]);
    expect((await learner()).totalPoints).toBe(14);
  });

  it('never stores the review exercise nor counts it in the score, but awards its points', async () => {
    const { open, learner, shown } = await harness();
    const session = open();
    await session.open();
    session.setAnswer(REVIEW_AT, allRightChoice);
    await session.check(REVIEW_AT);
    expect(shown).toEqual([2]);
    expect((await learner()).worksheetProgress).toBeUndefined();
    expect((await learner()).totalPoints).toBe(12);
  });

  it('restores stored results on the next opening, locked, with the right parts answered', async () => {
    const { open } = await harness();
    const first = open();
    await first.open();
    first.setAnswer(CHOICE_AT, [0, 0]);
    const jumbled = first.getState().answers[JUMBLED_AT] as ExerciseAnswers['JUMBLED_SENTENCE'];
    // The first sentence in its right order, the second left empty.
    const solved = { ...jumbled[0]!, bank: [], placed: ['เขา', 'เป็น', 'เพื่อน'].map((word) => jumbled[0]!.tokens.indexOf(word)) };
    first.setAnswer(JUMBLED_AT, [solved, jumbled[1]!]);
    await first.check(CHOICE_AT);
    await first.check(JUMBLED_AT);
    first.close();

    const second = open();
    expect(second.getState().loading).toBe(true);
    await second.open();
    const state = second.getState();
    expect(state.loading).toBe(false);
    expect(state.submissions.map((submission) => submission?.results ?? null)).toEqual([null, null, null, [true, false], null, [true, false]]);
    expect(state.answers[CHOICE_AT]).toEqual([0, null]);
    const restored = state.answers[JUMBLED_AT] as ExerciseAnswers['JUMBLED_SENTENCE'];
    expect(restored[0]!.placed.map((token) => restored[0]!.tokens[token])).toEqual(['เขา', 'เป็น', 'เพื่อน']);
    expect(restored[1]!.placed).toEqual([]);
  });

  it('ignores a stored result that no longer fits its item', async () => {
    const { open, services, uid } = await harness();
    const progress = createWorksheetProgressService(async () => services.store);
    await progress.saveWorksheetProgress(uid, '1.3', 1, { type: 'MULTIPLE_CHOICE', results: [true] });
    await progress.saveWorksheetProgress(uid, '1.3', 2, { type: 'MULTIPLE_CHOICE', results: [true] });
    const session = open();
    await session.open();
    expect(session.getState().submissions.every((submission) => submission === null)).toBe(true);
  });

  it('goes on when storage fails: the result stands and the failure is logged', async () => {
    const { open, logged, shown } = await harness();
    const failing: WorksheetProgressService = {
      getWorksheetProgress: () => Promise.reject(new Error('disk full')),
      saveWorksheetProgress: () => Promise.reject(new Error('disk full')),
      clearWorksheetProgress: () => Promise.reject(new Error('disk full')),
    };
    const session = open({ progress: failing, addPoints: () => Promise.reject(new Error('offline')) });
    await session.open();
    expect(session.getState().loading).toBe(false);
    session.setAnswer(CHOICE_AT, allRightChoice);
    await session.check(CHOICE_AT);
    expect(session.getState().submissions[CHOICE_AT]?.results).toEqual([true, true]);
    await session.tryAgain(CHOICE_AT);
    expect(logged.map(([sentence]) => sentence).sort()).toEqual([
      'Failed to award points for worksheet:',
      'Failed to clear worksheet progress:',
      'Failed to load worksheet progress:',
      'Failed to save worksheet progress:',
    ]);
    expect(shown).toEqual([]);
  });

  it.each([
    ['the review lesson, which stores nothing', { lesson: worksheetLesson('review', [MATCHING, MULTIPLE_CHOICE]) }, [2]],
    ['nobody signed in, who gets no points either', { uid: null }, []],
  ])('reads and writes no progress for %s', async (_, options, points) => {
    const { open, shown, learner } = await harness();
    const read = vi.fn();
    const session = open({ ...options, progress: { getWorksheetProgress: read, saveWorksheetProgress: read, clearWorksheetProgress: read } });
    expect(session.getState().loading).toBe(false);
    await session.open();
    const at = session.getState().items.findIndex(({ item }) => item.type === 'MULTIPLE_CHOICE');
    session.setAnswer(at, allRightChoice);
    await session.check(at);
    await session.tryAgain(at);
    expect(read).not.toHaveBeenCalled();
    expect(shown).toEqual(points);
    expect((await learner()).worksheetProgress).toBeUndefined();
  });
});

describe('converting a blank to Thai script', () => {
  function deferred() {
    let resolve!: (text: string) => void;
    const promise = new Promise<string>((done) => (resolve = done));
    return { promise, resolve };
  }

  async function sessionWithConverter(convertToThai: ((text: string) => Promise<string>) | null) {
    const { open, logged } = await harness();
    const session = open({ convertToThai });
    await session.open();
    session.setAnswer(FILL_AT, ['bpen', 'rao', '']);
    return { session, logged, texts: () => session.getState().answers[FILL_AT] };
  }

  it('puts the Thai script in place of the romanized text', async () => {
    const { session, texts } = await sessionWithConverter(async (text) => (text === 'bpen' ? 'เป็น' : ''));
    await session.convert(FILL_AT, 0);
    expect(texts()).toEqual(['เป็น', 'rao', '']);
    expect(session.getState().converting).toBeNull();
  });

  it('never erases the text with an empty answer or a failure, and logs them', async () => {
    const replies = [async () => '', async () => Promise.reject(new Error('quota'))];
    const { session, texts, logged } = await sessionWithConverter(() => replies.shift()!());
    await session.convert(FILL_AT, 0);
    await session.convert(FILL_AT, 1);
    expect(texts()).toEqual(['bpen', 'rao', '']);
    expect(logged.map(([sentence]) => sentence)).toEqual(['Conversion failed', 'Conversion failed']);
  });

  it('drops an answer for text changed meanwhile, and runs one conversion at a time', async () => {
    const pending = deferred();
    const convert = vi.fn(() => pending.promise);
    const { session, texts } = await sessionWithConverter(convert);
    const running = session.convert(FILL_AT, 0);
    expect(session.getState().converting).toEqual({ position: FILL_AT, sentence: 0 });
    await session.convert(FILL_AT, 1);
    session.setAnswer(FILL_AT, ['bpen ', 'rao', '']);
    pending.resolve('เป็น');
    await running;
    expect(texts()).toEqual(['bpen ', 'rao', '']);
    expect(convert).toHaveBeenCalledTimes(1);
  });

  it('drops an answer for an exercise checked meanwhile, and converts nothing blank or checked', async () => {
    const pending = deferred();
    const convert = vi.fn(() => pending.promise);
    const { session, texts } = await sessionWithConverter(convert);
    const running = session.convert(FILL_AT, 0);
    await session.check(FILL_AT);
    pending.resolve('เป็น');
    await running;
    expect(texts()).toEqual(['bpen', 'rao', '']);
    await session.convert(FILL_AT, 1);
    await session.tryAgain(FILL_AT);
    await session.convert(FILL_AT, 2);
    expect(convert).toHaveBeenCalledTimes(1);
  });

  it('does nothing without a converter', async () => {
    const { session, texts } = await sessionWithConverter(null);
    await session.convert(FILL_AT, 0);
    expect(texts()).toEqual(['bpen', 'rao', '']);
  });
});

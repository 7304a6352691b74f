// One opening of a worksheet: the items shown, the answers being built, the checked exercises
// and their storage, the points for right answers, and the romanized-to-Thai conversion of a
// blank. Storage and points failures are logged and never stop the learner.
import { createStore, type Store } from '../../base/services/store';
import type { WorksheetSubmission } from '../../learner';
import type { Lesson } from '../lesson';
import { REVIEW_LESSON_ID } from '../lessonIds';
import type { WorksheetProgressService } from '../progress';
import { gradeAnswer, restoredAnswer, startAnswer, type ExerciseAnswer } from './answers';
import { displayWorksheet, type DisplayedItem } from './displayedWorksheet';
import { isExercise, partCount } from './grading';
import type { Random } from './shuffle';

export interface WorksheetState {
  /** Until the stored submissions have been read. */
  loading: boolean;
  items: readonly DisplayedItem[];
  /** Per shown item; null for notes and items of unknown types. */
  answers: readonly (ExerciseAnswer | null)[];
  /** Per shown item, once checked (which locks it). */
  submissions: readonly (WorksheetSubmission | null)[];
  /** The blank whose text is being converted to Thai script. */
  converting: { position: number; sentence: number } | null;
}

export interface WorksheetSession extends Store<WorksheetState> {
  /** Reads the learner's stored submissions and shows them as checked exercises. */
  open(): Promise<void>;
  /** The screen has gone (until it opens again): answers still on their way are dropped. */
  close(): void;
  setAnswer(position: number, answer: ExerciseAnswer): void;
  check(position: number): Promise<void>;
  tryAgain(position: number): Promise<void>;
  /** Replaces a blank's romanized text by Thai script, when a converter is there. */
  convert(position: number, sentence: number): Promise<void>;
}

export interface WorksheetSessionOptions {
  lesson: Lesson;
  /** The lessons in memory, from which the review item is drawn. */
  lessonsInMemory: readonly Lesson[];
  /** The signed-in learner; nothing is stored or awarded without one. */
  uid: string | null;
  progress: WorksheetProgressService;
  addPoints(uid: string, points: number, label: string): Promise<unknown>;
  showPoints(amount: number): void;
  /** Romanized text to Thai script; null when no language model is configured. */
  convertToThai: ((text: string) => Promise<string>) | null;
  random?: Random;
  log?: Pick<Console, 'warn'>;
}

const replaced = <T>(list: readonly T[], index: number, value: T): T[] => list.map((old, at) => (at === index ? value : old));

export function createWorksheetSession(options: WorksheetSessionOptions): WorksheetSession {
  const { lesson, uid, progress, random = Math.random, log = console } = options;
  const items = displayWorksheet(lesson, options.lessonsInMemory, random);
  // The review lesson draws new items at every visit, so a stored position would name another item.
  const storesProgress = uid !== null && lesson.id !== REVIEW_LESSON_ID;
  const store = createStore<WorksheetState>({
    loading: storesProgress,
    items,
    answers: items.map(({ item }) => (isExercise(item) ? startAnswer(item, random) : null)),
    submissions: items.map(() => null),
    converting: null,
  });
  const state = store.getState;
  // Each opening counts; an answer is applied only to the latest opening, and not once closed.
  let openings = 0;
  let closed = false;

  const lessonPosition = (position: number) => (storesProgress ? (items[position]?.lessonPosition ?? null) : null);
  const logFailure = (failure: string) => (error: unknown) => log.warn(failure, error);

  async function award(right: number): Promise<void> {
    if (uid === null || right === 0) return;
    try {
      await options.addPoints(uid, right, 'Worksheet');
      options.showPoints(right);
    } catch (error) {
      log.warn('Failed to award points for worksheet:', error);
    }
  }

  return {
    getState: store.getState,
    subscribe: store.subscribe,

    async open() {
      closed = false;
      const opening = ++openings;
      const current = () => !closed && opening === openings;
      if (!storesProgress) return;
      try {
        const stored = await progress.getWorksheetProgress(uid, lesson.id);
        if (!current()) return;
        const { answers, submissions } = state();
        const restored = items.map(({ item, lessonPosition: at }) => {
          const submission = at === null ? undefined : stored[String(at)];
          return isExercise(item) && submission && submission.type === item.type && submission.results.length === partCount(item) ? submission : null;
        });
        store.update({
          loading: false,
          submissions: restored.map((submission, position) => submission ?? submissions[position]!),
          answers: answers.map((answer, position) => {
            const { item } = items[position]!;
            return restored[position] && isExercise(item) ? restoredAnswer(item, restored[position].results, random) : answer;
          }),
        });
      } catch (error) {
        log.warn('Failed to load worksheet progress:', error);
        if (current()) store.update({ loading: false });
      }
    },

    close() {
      closed = true;
    },

    setAnswer(position, answer) {
      if (state().submissions[position]) return;
      store.update({ answers: replaced(state().answers, position, answer) });
    },

    async check(position) {
      const { item } = items[position] ?? {};
      const answer = state().answers[position];
      if (!item || !isExercise(item) || !answer || state().submissions[position]) return;
      const submission = gradeAnswer(item, answer);
      store.update({ submissions: replaced(state().submissions, position, submission) });
      const at = lessonPosition(position);
      const saved = at === null ? undefined : progress.saveWorksheetProgress(uid, lesson.id, at, submission).catch(logFailure('Failed to save worksheet progress:'));
      await Promise.all([saved, award(submission.results.filter(Boolean).length)]);
    },

    async tryAgain(position) {
      const { item } = items[position] ?? {};
      if (!item || !isExercise(item) || !state().submissions[position]) return;
      store.update({
        answers: replaced(state().answers, position, startAnswer(item, random)),
        submissions: replaced(state().submissions, position, null),
      });
      const at = lessonPosition(position);
      if (at !== null) await progress.clearWorksheetProgress(uid, lesson.id, at).catch(logFailure('Failed to clear worksheet progress:'));
    },

    async convert(position, sentence) {
      const texts = state().answers[position];
      if (!options.convertToThai || state().converting || state().submissions[position] || !Array.isArray(texts)) return;
      const text = texts[sentence];
      if (typeof text !== 'string' || text.trim() === '') return;
      store.update({ converting: { position, sentence } });
      let thai = '';
      try {
        thai = await options.convertToThai(text);
        if (thai === '') log.warn('Conversion failed', 'the answer held no Thai script');
      } catch (error) {
        log.warn('Conversion failed', error);
      }
      store.update({ converting: null });
      const current = state().answers[position];
      // A reply for text the learner has changed since, for a checked exercise or a closed screen, is dropped.
      if (closed || thai === '' || state().submissions[position] || !Array.isArray(current) || current[sentence] !== text) return;
      store.update({ answers: replaced(state().answers, position, replaced(current as string[], sentence, thai)) });
    },
  };
}

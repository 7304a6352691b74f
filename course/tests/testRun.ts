// One attempt at a test, from its rules to its result: the questions are prepared as soon as
// the attempt opens, the learner reads the rules, answers one question at a time, and the
// answers are graded and stored. Leaving the window or the test ends the attempt without a
// result; nothing of an attempt outlives it.
import { createStore, type Store } from '../../base/services/store';
import { isAnswered, type TestAnswer, type TestQuestion, type UnitSectionId } from './testQuestions';

export type TestPhase = 'rules' | 'loading' | 'testing' | 'grading' | 'finished' | 'failed' | 'ended';

/** Why an attempt ended without a result. */
export type EndReason = 'leftWindow' | 'leftTest';

export interface RunQuestion {
  question: TestQuestion;
  /** The unit test section it belongs to. */
  section?: UnitSectionId;
}

export interface TestRunState<Outcome> {
  phase: TestPhase;
  /** The first preparation failed and the second is running. */
  retrying: boolean;
  /** Why preparing or grading failed, in English for the log line under the message. */
  failure: string | null;
  questions: readonly RunQuestion[] | null;
  index: number;
  answers: readonly (TestAnswer | undefined)[];
  outcome: Outcome | null;
  ended: EndReason | null;
}

export interface TestRun<Outcome> extends Store<TestRunState<Outcome>> {
  /** The rules are read: the test starts as soon as its questions are ready. */
  begin(): void;
  answer(answer: TestAnswer): void;
  /** The next question, or grading after the last; only once the question is answered. */
  next(): Promise<void>;
  /** Ends the attempt without a result (once; a finished attempt stays finished). */
  end(reason: EndReason): void;
  /** The attempt's screen has gone: late answers are dropped. */
  close(): void;
}

export interface TestRunOptions<Outcome> {
  prepare(onRetry: () => void): Promise<RunQuestion[]>;
  grade(questions: readonly RunQuestion[], answers: readonly (TestAnswer | undefined)[]): Promise<Outcome>;
}

export function createTestRun<Outcome>({ prepare, grade }: TestRunOptions<Outcome>): TestRun<Outcome> {
  const store = createStore<TestRunState<Outcome>>({ phase: 'rules', retrying: false, failure: null, questions: null, index: 0, answers: [], outcome: null, ended: null });
  const state = store.getState;
  let closed = false;
  const live = () => !closed && state().ended === null;

  // Prepared at once, so that the questions are often ready when the rules have been read.
  prepare(() => live() && store.update({ retrying: true })).then(
    (questions) => {
      if (!live()) return;
      store.update({ questions, answers: questions.map(() => undefined) });
      if (state().phase === 'loading') store.update({ phase: 'testing' });
    },
    (error: unknown) => {
      if (!live()) return;
      console.warn('Failed to prepare the test:', error);
      store.update({ phase: 'failed', failure: error instanceof Error ? error.message : String(error) });
    },
  );

  return {
    ...store,
    begin() {
      if (state().phase !== 'rules') return;
      store.update({ phase: state().questions ? 'testing' : 'loading' });
    },
    answer(answer) {
      const { phase, index, answers } = state();
      if (phase !== 'testing') return;
      store.update({ answers: answers.map((given, at) => (at === index ? answer : given)) });
    },
    async next() {
      const { phase, index, questions, answers } = state();
      if (phase !== 'testing' || !questions || !isAnswered(questions[index]!.question, answers[index])) return;
      if (index < questions.length - 1) {
        store.update({ index: index + 1 });
        return;
      }
      store.update({ phase: 'grading' });
      try {
        const outcome = await grade(questions, answers);
        if (!closed) store.update({ phase: 'finished', outcome });
      } catch (error) {
        console.warn('Failed to grade the test:', error);
        if (!closed) store.update({ phase: 'failed', failure: error instanceof Error ? error.message : String(error) });
      }
    },
    end(reason) {
      if (state().ended !== null || ['grading', 'finished'].includes(state().phase)) return;
      store.update({ phase: 'ended', ended: reason });
    },
    close() {
      closed = true;
    },
  };
}

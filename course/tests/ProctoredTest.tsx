// A test run on screen, from its rules to its results: full screen while it runs, one question
// per screen, the quiz keys, the exit dialog on back, and the end of the attempt when the
// learner leaves the window. Whichever way it ends, `leave` cleans up before `onFinish`.
import { useEffect, useState, type ReactNode } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useStore } from '../../base/services/useStore';
import { Icon } from '../../base/ui/Icon';
import type { SuggestionEntry } from '../worksheet/suggestions';
import { ExitDialog } from './ExitDialog';
import styles from './ProctoredTest.module.css';
import { QuestionView } from './QuestionView';
import type { TestDisplay } from './testDisplay';
import { testKeyAction } from './testKeys';
import { isAnswered, type DialogueLine } from './testQuestions';
import { TestRules } from './TestRules';
import type { TestRun, TestRunState } from './testRun';
import { enterFullScreen, leaveFullScreen, useBackGuard, useLeaveWindowWatch, useRearmBackGuard } from './useProctoring';

export interface ProctoredTestProps<Outcome> {
  run: TestRun<Outcome>;
  title: string;
  rulesText: string;
  /** Shown under the rules (the course-built line, the unit's structure). */
  rulesExtra?: ReactNode;
  /** Shown above the question (the unit's section strip). */
  header?: (state: TestRunState<Outcome>) => ReactNode;
  display: TestDisplay;
  suggestions: readonly SuggestionEntry[];
  dialogueAudio(lines: readonly DialogueLine[]): Promise<string>;
  /** Romanized text to Thai script in typed answers; null without a language model. */
  convert: ((text: string) => Promise<string>) | null;
  results(outcome: Outcome, finish: () => void): ReactNode;
  /** The label of the button that ends a failed or ended attempt. */
  finishLabel: string;
  onFinish(): void;
}

export function ProctoredTest<Outcome>({ run, title, rulesText, rulesExtra, header, display, suggestions, dialogueAudio, convert, results, finishLabel, onFinish }: ProctoredTestProps<Outcome>) {
  const { t } = useStrings();
  const state = useStore(run);
  const [exitAsked, setExitAsked] = useState(false);
  const testing = state.phase === 'testing';
  const rearm = useRearmBackGuard();
  const leave = useBackGuard(() => {
    if (run.getState().phase === 'testing') {
      setExitAsked(true);
      rearm();
    } else {
      leave(onFinish);
    }
  });
  const finish = () => leave(onFinish);

  useEffect(() => () => run.close(), [run]);
  // Full screen is for answering: the results and the notices are shown in the window.
  const over = state.phase === 'finished' || state.phase === 'failed' || state.phase === 'ended';
  useEffect(() => {
    if (over) leaveFullScreen();
  }, [over]);
  useLeaveWindowWatch(testing && !exitAsked, () => run.end('leftWindow'));

  const question = state.questions?.[state.index];
  const answered = question ? isAnswered(question.question, state.answers[state.index]) : false;
  const optionCount = question && (question.question.type === 'VOCAB_MC' || question.question.type === 'APP_MC') ? question.question.options.length : 0;

  useEffect(() => {
    if (!testing || exitAsked) return;
    const onKey = (event: KeyboardEvent) => {
      const action = testKeyAction(event, optionCount);
      if (!action || !question) return;
      event.preventDefault();
      if (action.kind === 'exit') setExitAsked(true);
      else if (action.kind === 'next') void run.next();
      else if (question.question.type === 'VOCAB_MC' || question.question.type === 'APP_MC') run.answer(question.question.options[action.option]!);
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [testing, exitAsked, optionCount, question, run]);

  let body: ReactNode;
  switch (state.phase) {
    case 'rules':
      body = (
        <TestRules
          text={rulesText}
          onBack={finish}
          onContinue={() => {
            enterFullScreen();
            run.begin();
          }}
        >
          {rulesExtra}
        </TestRules>
      );
      break;
    case 'loading':
    case 'grading':
      body = (
        <div className={styles.status} role="status" data-phase={state.phase}>
          <span className={styles.spinner} aria-hidden="true" />
          <p>{state.phase === 'grading' ? t('uploadingResponses') : state.retrying ? t('serverRetryMessage') : t('generatingTest')}</p>
          {state.phase === 'grading' && <p className={styles.muted}>{t('uploadingPleaseWait')}</p>}
        </div>
      );
      break;
    case 'failed':
    case 'ended':
      body = (
        <div className={styles.status} role="alert" data-phase={state.phase} data-ended={state.ended ?? undefined}>
          <Icon name={state.phase === 'failed' ? 'error' : 'visibility_off'} className={styles.statusIcon} />
          <p>{state.phase === 'failed' ? t('testGenerationError') : t('testCheatingDetected')}</p>
          {state.failure && <p className={styles.muted}>{state.failure}</p>}
          <button type="button" className={styles.primaryButton} onClick={finish} autoFocus data-action="finish">
            {finishLabel}
          </button>
        </div>
      );
      break;
    case 'finished':
      body = results(state.outcome!, finish);
      break;
    case 'testing': {
      const total = state.questions!.length;
      const last = state.index === total - 1;
      body = (
        <div className={styles.testing} data-phase="testing" data-index={state.index}>
          {header?.(state)}
          <div className={styles.progress}>
            <span>{t('testQuestionProgress', { current: state.index + 1, total })}</span>
            <div className={styles.bar} aria-hidden="true">
              <div className={styles.barFill} style={{ width: `${((state.index + 1) / total) * 100}%` }} />
            </div>
          </div>
          <div key={state.index} className={styles.questionCard}>
            <QuestionView
              question={question!.question}
              answer={state.answers[state.index]}
              display={display}
              suggestions={suggestions}
              dialogueAudio={dialogueAudio}
              onAnswer={run.answer}
              onSubmit={() => void run.next()}
              convert={convert}
            />
          </div>
          <div className={styles.actions}>
            <button type="button" className={styles.primaryButton} disabled={!answered} onClick={() => void run.next()} data-action="next">
              {last ? t('finishTest') : t('nextQuestion')}
              <Icon name={last ? 'check' : 'arrow_forward'} />
            </button>
          </div>
        </div>
      );
      break;
    }
  }

  return (
    <main className={styles.page} data-screen="test" data-phase={state.phase}>
      <header className={styles.header}>
        <h1 className={styles.title}>{title}</h1>
      </header>
      <div className={styles.body}>{body}</div>
      {exitAsked && testing && (
        <ExitDialog
          onStay={() => setExitAsked(false)}
          onLeave={() => {
            run.end('leftTest');
            finish();
          }}
        />
      )}
    </main>
  );
}

import { useLayoutEffect, useRef, type DragEvent } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { ARROW_ITEM, moveFocusWithArrows } from '../../base/ui/arrowFocus';
import { Icon } from '../../base/ui/Icon';
import type { WorksheetSubmission } from '../../learner';
import type { JumbledSentenceItem } from '../lesson';
import type { ExerciseAnswers } from './answers';
import { ExpectedAnswer } from './ExpectedAnswer';
import { moveToken, placeToken, returnToken, type JumbledState } from './jumbledSentence';
import styles from './JumbledSentenceExercise.module.css';
import type { TextDisplay } from './textDisplay';

type States = ExerciseAnswers['JUMBLED_SENTENCE'];
type Area = 'bank' | 'line';

interface Props {
  item: JumbledSentenceItem;
  answer: States;
  submission: WorksheetSubmission | null;
  display: TextDisplay;
  onAnswer(answer: States): void;
}

interface Dragged {
  sentence: number;
  token: number;
  from: Area;
}

/**
 * Sentences built from a word bank: a token pressed in the bank joins the end of the sentence,
 * a token pressed in the sentence goes back to the end of the bank, and tokens can be dragged
 * into place. Focus stays where the learner was working, so Enter can be pressed again.
 */
export function JumbledSentenceExercise({ item, answer, submission, display, onAnswer }: Props) {
  const { t } = useStrings();
  const root = useRef<HTMLOListElement>(null);
  const dragged = useRef<Dragged | null>(null);
  const refocus = useRef<{ sentence: number; area: Area; index: number } | null>(null);
  const checked = submission !== null;
  const tokenClass = display.thaiScript ? `${styles.token} thai` : styles.token;

  useLayoutEffect(() => {
    const target = refocus.current;
    refocus.current = null;
    if (!target) return;
    const area = root.current?.querySelector(`[data-sentence="${target.sentence}"] [data-area="${target.area}"]`);
    const tokens = area ? [...area.querySelectorAll<HTMLElement>('[data-token]')] : [];
    const other = root.current?.querySelector<HTMLElement>(`[data-sentence="${target.sentence}"] [data-area="${target.area === 'bank' ? 'line' : 'bank'}"] [data-token]`);
    (tokens[Math.min(target.index, tokens.length - 1)] ?? other)?.focus();
  });

  const change = (sentence: number, next: JumbledState) => onAnswer(answer.map((old, at) => (at === sentence ? next : old)));

  function press(sentence: number, area: Area, token: number) {
    const state = answer[sentence]!;
    const index = (area === 'bank' ? state.bank : state.placed).indexOf(token);
    refocus.current = { sentence, area, index };
    change(sentence, area === 'bank' ? placeToken(state, token) : returnToken(state, token));
  }

  function drop(event: DragEvent, sentence: number, area: Area, before: number | null) {
    const source = dragged.current;
    dragged.current = null;
    if (!source || source.sentence !== sentence) return;
    event.preventDefault();
    event.stopPropagation();
    const state = answer[sentence]!;
    if (area === 'bank') {
      if (source.from === 'line') change(sentence, returnToken(state, source.token));
    } else if (source.from === 'bank') {
      change(sentence, placeToken(state, source.token, before === null ? undefined : state.placed.indexOf(before)));
    } else {
      change(sentence, moveToken(state, source.token, before));
    }
  }

  const allowDrop = (event: DragEvent) => {
    if (dragged.current) event.preventDefault();
  };

  function tokens(sentence: number, area: Area, state: JumbledState) {
    const list = area === 'bank' ? state.bank : state.placed;
    return list.map((token, index) => (
      <button
        key={token}
        type="button"
        className={tokenClass}
        data-token={state.tokens[token]}
        tabIndex={index === 0 ? 0 : -1}
        disabled={checked}
        draggable={!checked}
        onClick={() => press(sentence, area, token)}
        onDragStart={(event) => {
          dragged.current = { sentence, token, from: area };
          event.dataTransfer.effectAllowed = 'move';
          event.dataTransfer.setData('text/plain', state.tokens[token]!);
        }}
        onDragEnd={() => void (dragged.current = null)}
        onDragOver={area === 'line' ? allowDrop : undefined}
        onDrop={area === 'line' ? (event) => drop(event, sentence, 'line', token) : undefined}
        {...ARROW_ITEM}
      >
        {display.show(state.tokens[token]!)}
      </button>
    ));
  }

  return (
    <ol ref={root} className={styles.sentences}>
      {item.sentences.map((sentence, index) => {
        const state = answer[index]!;
        const result = submission?.results[index];
        return (
          <li key={index} className={styles.sentence} data-sentence={index}>
            {sentence.hint && <p className={styles.hint}>{display.local(sentence.hint)}</p>}
            <div className={styles.label}>{t('wordBank')}</div>
            <div
              role="group"
              aria-label={t('wordBank')}
              className={styles.bank}
              data-area="bank"
              onKeyDown={(event) => moveFocusWithArrows(event, 'horizontal')}
              onDragOver={allowDrop}
              onDrop={(event) => drop(event, index, 'bank', null)}
            >
              {state.bank.length > 0 ? tokens(index, 'bank', state) : !checked && <span className={styles.empty}>{t('tapToRemove')}</span>}
            </div>
            <div className={styles.label}>{t('yourSentence')}</div>
            <div
              role="group"
              aria-label={t('yourSentence')}
              className={styles.line}
              data-area="line"
              data-state={result === undefined ? 'open' : result ? 'correct' : 'wrong'}
              onKeyDown={(event) => moveFocusWithArrows(event, 'horizontal')}
              onDragOver={allowDrop}
              onDrop={(event) => drop(event, index, 'line', null)}
            >
              {state.placed.length > 0 ? tokens(index, 'line', state) : !checked && <span className={styles.empty}>{t('tapToBuild')}</span>}
              {result !== undefined && <Icon name={result ? 'check' : 'close'} className={styles.icon} />}
            </div>
            {result === false && <ExpectedAnswer answer={sentence.correctOrder.map(display.show).join(' ')} />}
          </li>
        );
      })}
    </ol>
  );
}

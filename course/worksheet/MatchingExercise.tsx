import { useEffect, useLayoutEffect, useRef, useState } from 'react';
import { ARROW_ITEM, moveFocusWithArrows, rovingTabIndex } from '../../base/ui/arrowFocus';
import { Icon } from '../../base/ui/Icon';
import type { WorksheetSubmission } from '../../learner';
import type { MatchingItem } from '../lesson';
import type { ExerciseAnswers } from './answers';
import { ExpectedAnswer } from './ExpectedAnswer';
import styles from './MatchingExercise.module.css';
import { shuffled } from './shuffle';
import type { TextDisplay } from './textDisplay';

type Links = ExerciseAnswers['MATCHING'];

interface Props {
  item: MatchingItem;
  answer: Links;
  submission: WorksheetSubmission | null;
  display: TextDisplay;
  onAnswer(answer: Links): void;
}

interface Line {
  left: number;
  x1: number;
  y1: number;
  x2: number;
  y2: number;
}

const letter = (index: number) => String.fromCharCode(65 + index);

/**
 * Prompts on the left in stored order, answers on the right in a fresh order. Pick a prompt,
 * then an answer, to link them; picking a linked prompt unlinks it. Links are drawn as lines and
 * named by the answer's letter. With the keyboard, Enter on a prompt goes over to the answers.
 */
export function MatchingExercise({ item, answer, submission, display, onAnswer }: Props) {
  const [order] = useState(() => shuffled(item.pairs.map((_, index) => index), Math.random));
  const [selected, setSelected] = useState<number | null>(null);
  const [lines, setLines] = useState<Line[]>([]);
  const board = useRef<HTMLDivElement>(null);
  const lefts = useRef<Array<HTMLButtonElement | null>>([]);
  const rights = useRef<Array<HTMLButtonElement | null>>([]);
  const checked = submission !== null;
  const rowOf = (pair: number) => order.indexOf(pair);

  // Checking, and trying again, start without a prompt picked.
  useEffect(() => setSelected(null), [checked]);

  useLayoutEffect(() => {
    const container = board.current;
    if (!container) return;
    const measure = () => {
      const origin = container.getBoundingClientRect();
      setLines(
        Object.entries(answer).flatMap(([left, right]) => {
          const from = lefts.current[Number(left)]?.getBoundingClientRect();
          const to = rights.current[right]?.getBoundingClientRect();
          if (!from || !to) return [];
          return [{ left: Number(left), x1: from.right - origin.left, y1: from.top + from.height / 2 - origin.top, x2: to.left - origin.left, y2: to.top + to.height / 2 - origin.top }];
        }),
      );
    };
    measure();
    const observer = typeof ResizeObserver === 'function' ? new ResizeObserver(measure) : null;
    observer?.observe(container);
    return () => observer?.disconnect();
  }, [answer, order]);

  function pickLeft(left: number) {
    if (answer[left] !== undefined) {
      const rest = { ...answer };
      delete rest[left];
      onAnswer(rest);
    }
    if (selected === left) return setSelected(null);
    setSelected(left);
    // The answer in the same row is the natural next stop for the keyboard.
    rights.current[order[left]!]?.focus();
  }

  function pickRight(right: number) {
    if (selected === null) return;
    const links = { ...answer, [selected]: right };
    onAnswer(links);
    setSelected(null);
    const unlinked = item.pairs.map((_, left) => left).filter((left) => links[left] === undefined);
    const next = unlinked.find((left) => left > selected) ?? unlinked[0];
    if (next !== undefined) lefts.current[next]?.focus();
  }

  const entryClass = display.thaiScript ? `${styles.entry} thai` : styles.entry;
  const leftState = (left: number) => (checked ? (submission.results[left] ? 'correct' : 'wrong') : selected === left ? 'selected' : answer[left] !== undefined ? 'linked' : 'open');
  const rightState = (right: number) => {
    const from = Object.keys(answer).find((left) => answer[Number(left)] === right);
    if (from === undefined) return 'open';
    return checked ? leftState(Number(from)) : 'linked';
  };

  return (
    <div ref={board} className={styles.board}>
      <svg className={styles.lines} aria-hidden="true">
        {lines.map((line) => (
          <line key={line.left} x1={line.x1} y1={line.y1} x2={line.x2} y2={line.y2} data-state={checked ? leftState(line.left) : 'linked'} />
        ))}
      </svg>
      <ul className={styles.column} onKeyDown={(event) => moveFocusWithArrows(event, 'vertical')}>
        {item.pairs.map((pair, left) => {
          const linked = answer[left];
          return (
            <li key={left}>
              <button
                ref={(element) => void (lefts.current[left] = element)}
                type="button"
                className={entryClass}
                data-side="left"
                data-pair={left}
                data-state={leftState(left)}
                aria-pressed={selected === left}
                tabIndex={rovingTabIndex(left, selected)}
                disabled={checked}
                onClick={() => pickLeft(left)}
                {...ARROW_ITEM}
              >
                <span className={styles.text}>{display.local(pair.prompt)}</span>
                <span className={styles.badge} aria-label={linked === undefined ? undefined : letter(rowOf(linked))}>
                  {linked === undefined ? '' : letter(rowOf(linked))}
                </span>
                {checked && <Icon name={submission.results[left] ? 'check' : 'close'} className={styles.icon} />}
              </button>
              {checked && !submission.results[left] && <ExpectedAnswer answer={display.local(pair.answer)} />}
            </li>
          );
        })}
      </ul>
      <ul className={styles.column} onKeyDown={(event) => moveFocusWithArrows(event, 'vertical')}>
        {order.map((right, row) => (
          <li key={right}>
            <button
              ref={(element) => void (rights.current[right] = element)}
              type="button"
              className={entryClass}
              data-side="right"
              data-pair={right}
              data-state={rightState(right)}
              tabIndex={row === 0 ? 0 : -1}
              disabled={checked}
              onClick={() => pickRight(right)}
              {...ARROW_ITEM}
            >
              <span className={styles.letter} aria-hidden="true">
                {letter(row)}
              </span>
              <span className={styles.text}>{display.local(item.pairs[right]!.answer)}</span>
            </button>
          </li>
        ))}
      </ul>
    </div>
  );
}

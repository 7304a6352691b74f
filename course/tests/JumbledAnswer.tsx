import { useState } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { ARROW_ITEM, moveFocusWithArrows } from '../../base/ui/arrowFocus';
import styles from './QuestionView.module.css';
import type { TestDisplay } from './testDisplay';
import type { JumbledQuestion } from './testQuestions';

interface Props {
  question: JumbledQuestion;
  display: TestDisplay;
  onAnswer(tokens: string[]): void;
}

/**
 * The answer line and the words left to place: a word pressed below joins the line, a word
 * pressed in the line goes back. Words are told apart by position, so a word given twice is
 * offered twice.
 */
export function JumbledAnswer({ question, display, onAnswer }: Props) {
  const { t } = useStrings();
  const [placed, setPlaced] = useState<number[]>([]);
  const words = question.scrambledWords;
  const tokenClass = display.thaiScript ? `${styles.token} thai` : styles.token;

  function change(next: number[]) {
    setPlaced(next);
    onAnswer(next.map((index) => words[index]!));
  }

  const token = (index: number, area: 'line' | 'bank') => (
    <button
      key={index}
      type="button"
      className={tokenClass}
      data-token={words[index]}
      onClick={() => change(area === 'bank' ? [...placed, index] : placed.filter((at) => at !== index))}
      {...ARROW_ITEM}
    >
      {display.show(words[index]!)}
    </button>
  );

  return (
    <div className={styles.jumbled}>
      <div role="group" aria-label={t('arrangeWords')} className={styles.line} data-area="line" onKeyDown={(event) => moveFocusWithArrows(event, 'horizontal')}>
        {placed.length > 0 ? placed.map((index) => token(index, 'line')) : <span className={styles.empty}>{t('tapWordsToArrange')}</span>}
      </div>
      <div role="group" aria-label={t('wordBank')} className={styles.bank} data-area="bank" onKeyDown={(event) => moveFocusWithArrows(event, 'horizontal')}>
        {words.map((_, index) => (placed.includes(index) ? null : token(index, 'bank')))}
      </div>
      <button type="button" className={styles.clear} disabled={placed.length === 0} onClick={() => change([])}>
        {t('clearAll')}
      </button>
    </div>
  );
}

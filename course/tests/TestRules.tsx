import { useId, useState, type ReactNode } from 'react';
import { useStrings } from '../../base/i18n/strings';
import styles from './ProctoredTest.module.css';

interface Props {
  /** Paragraphs split at blank lines; "**bold**" is shown bold. */
  text: string;
  /** What follows the rules: the offline line, the unit's structure. */
  children?: ReactNode;
  onContinue(): void;
  onBack(): void;
}

function paragraph(text: string) {
  return text.split(/\*\*(.+?)\*\*/g).map((part, index) => (index % 2 === 1 ? <strong key={index}>{part}</strong> : part));
}

/** The rules of a test; Continue once the learner has ticked that they understand them. */
export function TestRules({ text, children, onContinue, onBack }: Props) {
  const { t } = useStrings();
  const [understood, setUnderstood] = useState(false);
  const checkboxId = useId();
  return (
    <div className={styles.rules} data-phase="rules">
      {text
        .split(/\n\s*\n/)
        .filter((part) => part.trim())
        .map((part, index) => (
          <p key={index} className={styles.rulesText}>
            {paragraph(part.trim())}
          </p>
        ))}
      {children}
      <label className={styles.understand} htmlFor={checkboxId}>
        <input id={checkboxId} type="checkbox" checked={understood} onChange={(event) => setUnderstood(event.target.checked)} autoFocus />
        {t('testRulesCheckbox')}
      </label>
      <div className={styles.actions}>
        <button type="button" className={styles.secondaryButton} onClick={onBack} data-action="back">
          {t('back')}
        </button>
        <button type="button" className={styles.primaryButton} disabled={!understood} onClick={onContinue} data-action="continue">
          {t('testRulesUnderstand')}
        </button>
      </div>
    </div>
  );
}

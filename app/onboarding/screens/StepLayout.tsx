import type { ReactNode } from 'react';
import styles from './Onboarding.module.css';

/** A step's heading, its content and its actions at the bottom. */
export function StepLayout({ title, lead, children, actions }: { title: string; lead?: string; children?: ReactNode; actions: ReactNode }) {
  return (
    <>
      <div className={styles.body}>
        <h1 className={styles.title}>{title}</h1>
        {lead && <p className={styles.lead}>{lead}</p>}
        {children}
      </div>
      <div className={styles.footer}>{actions}</div>
    </>
  );
}

export function PrimaryButton({ children, disabled, onClick }: { children: ReactNode; disabled?: boolean; onClick: () => void }) {
  return (
    <button type="button" className={styles.primary} data-action="continue" disabled={disabled} onClick={onClick}>
      {children}
    </button>
  );
}

export function SecondaryButton({ children, disabled, onClick }: { children: ReactNode; disabled?: boolean; onClick: () => void }) {
  return (
    <button type="button" className={styles.secondary} data-action="skip" disabled={disabled} onClick={onClick}>
      {children}
    </button>
  );
}

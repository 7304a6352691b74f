import type { ReactNode } from 'react';
import styles from './Frame.module.css';

interface Props {
  heading: string;
  message: string;
  children?: ReactNode;
  screen: string;
}

/** A centred logo, heading, message and actions: the frame's session error screens. */
export function StatusScreen({ heading, message, children, screen }: Props) {
  return (
    <main className={styles.page} data-screen={screen} style={{ gridTemplateRows: '1fr' }}>
      <div className={styles.center}>
        <div className={styles.panel} role="alert">
          <img className={styles.logo} src="/images/logo.svg" alt="" />
          <h1 className={styles.heading}>{heading}</h1>
          <p className={styles.message}>{message}</p>
          <div className={styles.actions}>{children}</div>
        </div>
      </div>
    </main>
  );
}

import { useEffect, useId, type ReactNode } from 'react';
import { Icon } from './Icon';
import { useStrings } from '../i18n/strings';
import styles from './DialogPanel.module.css';

interface Props {
  title: string;
  onClose: () => void;
  /** Work in flight: Escape, the backdrop and the close button leave the dialog open. */
  locked?: boolean;
  /** The dialog's own look on top of the shared frame. */
  classes: { backdrop: string; panel: string; title: string };
  children: ReactNode;
}

/** A modal dialog with its title and a close button; closes on Escape and on the backdrop. */
export function DialogPanel({ title, onClose, locked = false, classes, children }: Props) {
  const { t } = useStrings();
  const titleId = useId();
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape' && !locked) onClose();
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [locked, onClose]);
  return (
    <div className={`${styles.backdrop} ${classes.backdrop}`} onClick={(event) => event.target === event.currentTarget && !locked && onClose()}>
      <div role="dialog" aria-modal="true" aria-labelledby={titleId} className={`${styles.panel} ${classes.panel}`}>
        <header className={styles.header}>
          <h2 id={titleId} className={`${styles.title} ${classes.title}`}>
            {title}
          </h2>
          <button type="button" className={styles.close} aria-label={t('close')} disabled={locked} onClick={onClose}>
            <Icon name="close" />
          </button>
        </header>
        {children}
      </div>
    </div>
  );
}

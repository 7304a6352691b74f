import { useEffect, type ReactNode } from 'react';
import { Icon } from '../appearance/Icon';
import { useStrings } from '../i18n/strings';
import styles from './ProfileDialog.module.css';

/** A modal frame: closes on Escape and on the backdrop unless `locked` (work in flight). */
export function DialogFrame({ title, locked, onClose, children }: { title: string; locked: boolean; onClose: () => void; children: ReactNode }) {
  const { t } = useStrings();
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape' && !locked) onClose();
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [locked, onClose]);
  return (
    <div className={styles.backdrop} onClick={(event) => event.target === event.currentTarget && !locked && onClose()}>
      <div role="dialog" aria-modal="true" aria-labelledby="profile-dialog-title" className={styles.dialog}>
        <header className={styles.header}>
          <h2 id="profile-dialog-title" className={styles.title}>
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

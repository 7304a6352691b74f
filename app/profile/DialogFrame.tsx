import type { ReactNode } from 'react';
import { DialogPanel } from '../../base/ui/DialogPanel';
import styles from './ProfileDialog.module.css';

const PROFILE_LOOK = { backdrop: styles.backdrop, panel: styles.dialog, title: styles.title };

/** The profile's dialogs: the shared frame, wider, with the accent rule on top. */
export function DialogFrame({ title, locked, onClose, children }: { title: string; locked: boolean; onClose: () => void; children: ReactNode }) {
  return (
    <DialogPanel title={title} locked={locked} onClose={onClose} classes={PROFILE_LOOK}>
      {children}
    </DialogPanel>
  );
}

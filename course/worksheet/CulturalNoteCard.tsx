import { useId } from 'react';
import { Icon } from '../../base/ui/Icon';
import { Markdown } from '../../base/ui/Markdown';
import type { CulturalNoteItem } from '../lesson';
import styles from './CulturalNoteCard.module.css';
import type { TextDisplay } from './textDisplay';

/** A note to read: its title and its Markdown; nothing to answer. */
export function CulturalNoteCard({ item, display }: { item: CulturalNoteItem; display: TextDisplay }) {
  const headingId = useId();
  return (
    <section className={styles.note} aria-labelledby={headingId} data-note>
      <h3 id={headingId} className={styles.title}>
        <Icon name="lightbulb" className={styles.icon} />
        {display.local(item.title)}
      </h3>
      <Markdown className={styles.content} source={display.local(item.content)} />
    </section>
  );
}

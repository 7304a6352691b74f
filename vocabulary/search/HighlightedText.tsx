import { containsThai, contextExcerpt } from './contextExcerpt';
import styles from './GlobalSearch.module.css';

/** A context line with its first highlight term marked, in Thai type when it holds Thai. */
export function HighlightedText({ text, terms, className }: { text: string; terms: readonly string[]; className?: string }) {
  const { text: shown, mark } = contextExcerpt(text, terms);
  const classes = [className, containsThai(shown) ? 'thai' : ''].filter(Boolean).join(' ');
  return (
    <span className={classes}>
      {mark ? (
        <>
          {shown.slice(0, mark.start)}
          <mark className={styles.mark}>{shown.slice(mark.start, mark.end)}</mark>
          {shown.slice(mark.end)}
        </>
      ) : (
        shown
      )}
    </span>
  );
}

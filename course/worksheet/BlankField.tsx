import { useId, useMemo, useRef, useState, type KeyboardEvent, type PointerEvent } from 'react';
import { hasThai } from '../../vocabulary/thaiDisplay';
import type { VocabularyItem } from '../lesson';
import styles from './BlankField.module.css';
import { suggestVocabulary, type SuggestionEntry } from './suggestions';

/** A pointer that travels further than this between press and release was scrolling the list. */
const PICK_SLOP_PX = 8;

interface Props {
  value: string;
  label: string;
  /** Locked once the exercise is checked. */
  disabled: boolean;
  state: 'open' | 'correct' | 'wrong';
  suggestionIndex: readonly SuggestionEntry[];
  onChange(value: string): void;
  /** Enter while no suggestion list is open: checks the exercise. */
  onSubmit(): void;
}

/**
 * A blank with the vocabulary suggestion list below it. The list shows while the field has focus
 * and something matches, until a pick or Escape; Down and Up move the highlight round, Enter
 * picks it, and a press that does not scroll picks the word under the pointer.
 */
export function BlankField({ value, label, disabled, state, suggestionIndex, onChange, onSubmit }: Props) {
  const listId = useId();
  const [focused, setFocused] = useState(false);
  const [dismissed, setDismissed] = useState(false);
  const [highlight, setHighlight] = useState(0);
  const pressedAt = useRef<{ x: number; y: number } | null>(null);
  const suggestions = useMemo(() => (focused && !disabled ? suggestVocabulary(suggestionIndex, value) : []), [focused, disabled, suggestionIndex, value]);
  const open = suggestions.length > 0 && !dismissed;
  const active = Math.min(highlight, suggestions.length - 1);
  const showRomanization = !hasThai(value);

  function pick(word: VocabularyItem) {
    onChange(word.thai);
    setDismissed(true);
  }

  function onKeyDown(event: KeyboardEvent<HTMLInputElement>) {
    if (event.nativeEvent.isComposing) return;
    const step = event.key === 'ArrowDown' ? 1 : event.key === 'ArrowUp' ? -1 : 0;
    if (open && step !== 0) {
      event.preventDefault();
      setHighlight((active + step + suggestions.length) % suggestions.length);
    } else if (event.key === 'Enter') {
      event.preventDefault();
      if (open) pick(suggestions[active]!);
      else onSubmit();
    } else if (event.key === 'Escape' && open) {
      event.preventDefault();
      event.stopPropagation();
      setDismissed(true);
    }
  }

  function onPointerUp(event: PointerEvent, word: VocabularyItem) {
    const start = pressedAt.current;
    pressedAt.current = null;
    if (start && Math.hypot(event.clientX - start.x, event.clientY - start.y) <= PICK_SLOP_PX) pick(word);
  }

  return (
    <span className={styles.field}>
      <input
        className={styles.input}
        data-state={state}
        type="text"
        lang="th"
        value={value}
        disabled={disabled}
        aria-label={label}
        role="combobox"
        aria-autocomplete="list"
        aria-expanded={open}
        aria-controls={listId}
        aria-activedescendant={open ? `${listId}-${active}` : undefined}
        autoComplete="off"
        spellCheck={false}
        onChange={(event) => {
          onChange(event.target.value);
          setDismissed(false);
          setHighlight(0);
        }}
        onFocus={() => {
          setFocused(true);
          setDismissed(false);
        }}
        onBlur={() => setFocused(false)}
        onKeyDown={onKeyDown}
      />
      {open && (
        <ul id={listId} role="listbox" className={styles.list}>
          {suggestions.map((word, index) => (
            <li
              key={word.thai}
              id={`${listId}-${index}`}
              role="option"
              aria-selected={index === active}
              className={styles.option}
              onMouseDown={(event) => event.preventDefault()}
              onPointerDown={(event) => void (pressedAt.current = { x: event.clientX, y: event.clientY })}
              onPointerUp={(event) => onPointerUp(event, word)}
              onPointerEnter={() => setHighlight(index)}
            >
              <span className={`${styles.thai} thai`}>{word.thai}</span>
              {showRomanization && <span className={styles.romanization}>{word.phonetic}</span>}
            </li>
          ))}
        </ul>
      )}
    </span>
  );
}

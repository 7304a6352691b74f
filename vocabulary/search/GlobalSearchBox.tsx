import { useEffect, useId, useRef, useState, useSyncExternalStore, type KeyboardEvent, type RefObject } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { Icon } from '../../base/ui/Icon';
import styles from './GlobalSearch.module.css';
import { hitOptionId, SearchResults } from './SearchResults';
import { SearchPreview } from './SearchPreview';
import { useSearchBox, type SearchBox } from './useSearchBox';

const NARROW = '(max-width: 720px)';

function useNarrowWindow(): boolean {
  return useSyncExternalStore(
    (changed) => {
      const query = window.matchMedia(NARROW);
      query.addEventListener('change', changed);
      return () => query.removeEventListener('change', changed);
    },
    () => window.matchMedia(NARROW).matches,
  );
}

/** Ctrl+K (Cmd+K on a Mac) brings the search up from anywhere. */
function useSearchShortcut(onShortcut: () => void) {
  const latest = useRef(onShortcut);
  useEffect(() => {
    latest.current = onShortcut;
  });
  useEffect(() => {
    const onKey = (event: globalThis.KeyboardEvent) => {
      if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'k') {
        event.preventDefault();
        latest.current();
      }
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, []);
}

/** The field both presentations show: magnifier, text, and a clear button while it holds text. */
function SearchField({
  box,
  listId,
  expanded,
  placeholder,
  input,
  onUse,
  onEscape,
}: {
  box: SearchBox;
  listId: string;
  expanded: boolean;
  placeholder: string;
  input: RefObject<HTMLInputElement | null>;
  /** The field was focused, typed in or navigated with a key. */
  onUse?: () => void;
  onEscape: () => void;
}) {
  const { t } = useStrings();
  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      onEscape();
      return;
    }
    onUse?.();
    if (box.onKeyDown(event)) event.preventDefault();
  };
  const activeIndex = box.active ? box.hits.indexOf(box.active) : -1;
  return (
    <div className={styles.field}>
      <Icon name="search" className={styles.fieldIcon} />
      <input
        ref={input}
        type="text"
        role="combobox"
        aria-label={placeholder}
        aria-expanded={expanded}
        aria-controls={listId}
        aria-autocomplete="list"
        aria-activedescendant={expanded && activeIndex >= 0 ? hitOptionId(listId, activeIndex) : undefined}
        enterKeyHint="search"
        autoComplete="off"
        spellCheck={false}
        className={styles.input}
        placeholder={placeholder}
        value={box.raw}
        onFocus={onUse}
        onChange={(event) => {
          box.setQuery(event.target.value);
          onUse?.();
        }}
        onKeyDown={onKeyDown}
      />
      {box.raw !== '' && (
        <button
          type="button"
          className={styles.iconButton}
          aria-label={t('globalsearchClear')}
          onClick={() => {
            box.clear();
            input.current?.focus();
          }}
        >
          <Icon name="close" />
        </button>
      )}
    </div>
  );
}

/** The preview of the hit the learner opened; closing it returns to the field. */
function OpenedHit({ box, input, onOpened }: { box: SearchBox; input: RefObject<HTMLInputElement | null>; onOpened: () => void }) {
  if (!box.preview) return null;
  const close = () => {
    box.closePreview();
    input.current?.focus();
  };
  return <SearchPreview hit={box.preview} terms={box.terms} onClose={close} onOpened={onOpened} />;
}

/** Wide windows: a field whose results drop down under it while it is in use. */
function WideSearch() {
  const { t } = useStrings();
  const listId = useId();
  const [open, setOpen] = useState(false);
  const input = useRef<HTMLInputElement>(null);
  const container = useRef<HTMLDivElement>(null);
  const box = useSearchBox(() => setOpen(false));
  useSearchShortcut(() => input.current?.focus());

  useEffect(() => {
    if (!open) return;
    const onPress = (event: PointerEvent) => {
      if (!container.current?.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener('pointerdown', onPress);
    return () => document.removeEventListener('pointerdown', onPress);
  }, [open]);

  const showing = open && box.results !== null;
  return (
    <div ref={container} className={styles.wide} data-search="wide">
      <SearchField
        box={box}
        listId={listId}
        expanded={showing}
        placeholder={t('globalSearchPlaceholder')}
        input={input}
        onUse={() => {
          if (open) return;
          setOpen(true);
          box.activate();
        }}
        onEscape={() => setOpen(false)}
      />
      {showing && (
        <div className={styles.dropdown}>
          <SearchResults box={box} listId={listId} />
        </div>
      )}
      <OpenedHit
        box={box}
        input={input}
        onOpened={() => {
          box.closePreview();
          box.clear();
          setOpen(false);
        }}
      />
    </div>
  );
}

/** Narrow windows: the whole window, opened from a button; closing it forgets the query. */
function SearchOverlay({ onClose }: { onClose: () => void }) {
  const { t } = useStrings();
  const listId = useId();
  const input = useRef<HTMLInputElement>(null);
  const box = useSearchBox(onClose);
  const close = () => {
    box.clear();
    onClose();
  };
  const { activate } = box;
  useEffect(() => {
    activate();
    const timer = setTimeout(() => input.current?.focus(), 100);
    return () => clearTimeout(timer);
  }, [activate]);

  return (
    <div className={styles.overlay} data-search="overlay">
      <div className={styles.overlayHead}>
        <SearchField box={box} listId={listId} expanded={box.results !== null} placeholder={t('globalsearchOverlayPlaceholder')} input={input} onEscape={close} />
        <button type="button" className={styles.iconButton} aria-label={t('globalsearchClose')} onClick={close}>
          <Icon name="close" />
        </button>
      </div>
      <div className={styles.overlayBody}>
        {box.results ? <SearchResults box={box} listId={listId} /> : <p className={styles.message}>{t('globalsearchHint')}</p>}
      </div>
      <OpenedHit box={box} input={input} onOpened={close} />
    </div>
  );
}

function NarrowSearch() {
  const { t } = useStrings();
  const [open, setOpen] = useState(false);
  useSearchShortcut(() => setOpen(true));
  return (
    <>
      <button type="button" className={styles.iconButton} aria-label={t('globalsearchSearch')} onClick={() => setOpen(true)}>
        <Icon name="search" />
      </button>
      {open && <SearchOverlay onClose={() => setOpen(false)} />}
    </>
  );
}

/** The global search: a field with a drop-down on wide windows, a full-window overlay on narrow ones. */
export function GlobalSearchBox() {
  return useNarrowWindow() ? <NarrowSearch /> : <WideSearch />;
}

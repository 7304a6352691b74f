import { useEffect, useState, type FormEvent } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { DICTIONARY } from '../dictionary';
import type { WordDraft } from '../personal';
import { lookUpWord, type WordFill } from './wordLookup';
import styles from './Dialogs.module.css';
import { WordFields } from './WordFields';

/** Typing pauses this long before the dictionary is asked. */
const LOOKUP_DELAY_MS = 250;

type Lookup = { state: 'idle' | 'looking' | 'missing'; fill: null } | { state: 'found'; fill: WordFill };

/** The Orvana Dictionary's romanization and meaning of the typed Thai, once typing pauses. */
function useWordFill(thai: string): Lookup {
  const dictionary = useService(DICTIONARY);
  const { languageCode } = useStrings();
  const [lookup, setLookup] = useState<Lookup>({ state: 'idle', fill: null });
  useEffect(() => {
    const word = thai.trim();
    setLookup({ state: word ? 'looking' : 'idle', fill: null });
    if (!word) return;
    let current = true;
    const timer = setTimeout(() => {
      lookUpWord(dictionary, word, languageCode).then(
        (fill) => current && setLookup(fill ? { state: 'found', fill } : { state: 'missing', fill: null }),
        (error: unknown) => {
          console.warn('Failed to look the word up in the Orvana Dictionary:', error);
          if (current) setLookup({ state: 'missing', fill: null });
        },
      );
    }, LOOKUP_DELAY_MS);
    return () => {
      current = false;
      clearTimeout(timer);
    };
  }, [thai, dictionary, languageCode]);
  return lookup;
}

const EMPTY: WordDraft = { thai: '', phonetic: '', translation: '' };
const STATUS_KEYS = { looking: 'customVocabLookingUp', found: 'customVocabFilledFromDictionary', missing: 'customVocabNotInDictionary' } as const;

/** One word typed in Thai; its romanization and translation come from the dictionary unless the learner writes their own. */
export function WordForm({ onWord }: { onWord: (word: WordDraft) => void }) {
  const { t } = useStrings();
  const [word, setWord] = useState(EMPTY);
  const [own, setOwn] = useState({ phonetic: false, translation: false });
  const lookup = useWordFill(word.thai);

  // The dictionary's answer fills what the learner has not written themselves, and a word it does not know clears it.
  useEffect(() => {
    if (lookup.state === 'looking') return;
    const fill = lookup.fill ?? EMPTY;
    setWord((current) => ({ ...current, phonetic: own.phonetic ? current.phonetic : fill.phonetic, translation: own.translation ? current.translation : fill.translation }));
    // Only a new answer fills; the learner's own edits are read as they stand when it arrives.
  }, [lookup]);

  function change(next: WordDraft) {
    setOwn({ phonetic: own.phonetic || next.phonetic !== word.phonetic, translation: own.translation || next.translation !== word.translation });
    setWord(next);
  }

  function submit(event: FormEvent) {
    event.preventDefault();
    if (word.thai.trim() === '') return;
    onWord(word);
  }

  return (
    <form className={styles.form} onSubmit={submit}>
      <WordFields word={word} onChange={change} autoFocus />
      <p className={styles.muted} role="status" data-lookup={lookup.state}>
        {lookup.state === 'idle' ? '' : t(STATUS_KEYS[lookup.state])}
      </p>
      <div className={styles.buttons}>
        <button type="submit" className={styles.primary} disabled={word.thai.trim() === ''}>
          {t('continue')}
        </button>
      </div>
    </form>
  );
}

// The entries of one headword for a view: loading, loaded, or failed (an empty answer counts as a
// failure), with a retry. A newer headword or retry makes older answers count for nothing.
import { useCallback, useEffect, useState } from 'react';
import { useService } from '../../base/services/ServicesProvider';
import { DICTIONARY } from './dictionaryService';
import type { DictionaryEntry } from './entryTypes';

export type EntriesState = { status: 'loading' } | { status: 'loaded'; entries: DictionaryEntry[] } | { status: 'failed' };

export function useDictionaryEntries(thai: string, locale: string): { state: EntriesState; retry: () => void } {
  const dictionary = useService(DICTIONARY);
  const [attempt, setAttempt] = useState(0);
  const [state, setState] = useState<EntriesState>({ status: 'loading' });

  useEffect(() => {
    let current = true;
    setState({ status: 'loading' });
    dictionary.getDictionaryEntries(thai, locale).then(
      (entries) => current && setState(entries.length > 0 ? { status: 'loaded', entries } : { status: 'failed' }),
      (error: unknown) => {
        console.warn('Failed to load dictionary entries:', error);
        if (current) setState({ status: 'failed' });
      },
    );
    return () => {
      current = false;
    };
  }, [dictionary, thai, locale, attempt]);

  return { state, retry: useCallback(() => setAttempt((count) => count + 1), []) };
}

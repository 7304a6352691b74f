import { useEffect, useRef, useState } from 'react';
import { useStrings } from '../../base/i18n/strings';
import styles from './QuestionView.module.css';

interface Props {
  text: string;
  convert(text: string): Promise<string>;
  onConverted(thai: string): void;
}

/** Turns romanized text into Thai script; the result is dropped when the text changed meanwhile. */
export function ConvertButton({ text, convert, onConverted }: Props) {
  const { t } = useStrings();
  const [busy, setBusy] = useState(false);
  const latest = useRef(text);
  latest.current = text;
  const mounted = useRef(true);
  useEffect(
    () => () => {
      mounted.current = false;
    },
    [],
  );

  async function run() {
    const asked = text;
    setBusy(true);
    try {
      const thai = await convert(asked);
      if (mounted.current && thai && latest.current === asked) onConverted(thai);
    } catch (error) {
      console.warn('Failed to convert to Thai script:', error);
    } finally {
      if (mounted.current) setBusy(false);
    }
  }

  return (
    <button type="button" className={styles.convert} disabled={busy || text.trim() === ''} onClick={() => void run()} data-action="convert">
      {busy ? '...' : t('convertButton')}
    </button>
  );
}

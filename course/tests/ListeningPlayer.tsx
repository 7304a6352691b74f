import { useEffect, useRef, useState } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { Icon } from '../../base/ui/Icon';
import styles from './QuestionView.module.css';

interface Props {
  /** Resolves the address of the dialogue's audio. */
  load(): Promise<string>;
}

type PlayerState = 'loading' | 'ready' | 'playing' | 'failed';

/** Plays the dialogue; pressed while playing it stops. A failed load leaves the button in its error state. */
export function ListeningPlayer({ load }: Props) {
  const { t } = useStrings();
  const audio = useRef<HTMLAudioElement | null>(null);
  const [state, setState] = useState<PlayerState>('loading');

  useEffect(() => {
    let current = true;
    load().then(
      (address) => {
        if (!current) return;
        const element = new Audio(address);
        element.onended = () => setState('ready');
        element.onerror = () => setState('failed');
        audio.current = element;
        setState('ready');
      },
      (error: unknown) => {
        console.warn('Failed to load the listening audio:', error);
        if (current) setState('failed');
      },
    );
    return () => {
      current = false;
      audio.current?.pause();
    };
  }, [load]);

  function toggle() {
    const element = audio.current;
    if (!element) return;
    if (state === 'playing') {
      element.pause();
      element.currentTime = 0;
      setState('ready');
      return;
    }
    element.play().then(
      () => setState('playing'),
      () => setState('failed'),
    );
  }

  return (
    <button type="button" className={styles.play} data-state={state} disabled={state === 'loading' || state === 'failed'} onClick={toggle}>
      <Icon name={state === 'failed' ? 'error' : state === 'playing' ? 'stop' : 'play_arrow'} />
      {state === 'playing' ? t('unittestStopAudio') : t('unittestPlayAudio')}
    </button>
  );
}

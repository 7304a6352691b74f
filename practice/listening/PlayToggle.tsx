import { useStrings } from '../../base/i18n/strings';
import { useStore } from '../../base/services/useStore';
import { Icon } from '../../base/ui/Icon';
import type { Playback } from './audioPlayback';
import styles from './ListeningSection.module.css';

interface Props {
  playback: Playback;
  playLabel: string;
  pauseLabel: string;
  /** The audio is still being made: a spinner in place of the icon. */
  loading?: boolean;
  name: string;
}

/** One button that plays and pauses, with Space or Enter like any button. */
export function PlayToggle({ playback, playLabel, pauseLabel, loading = false, name }: Props) {
  const { t } = useStrings();
  const { status, ready } = useStore(playback);
  const playing = status === 'playing';
  return (
    <button
      type="button"
      className={styles.play}
      data-action={name}
      data-status={loading ? 'loading' : status}
      aria-label={t(playing ? pauseLabel : playLabel)}
      aria-busy={loading || undefined}
      disabled={loading || !ready}
      onClick={() => void playback.toggle()}
    >
      {loading ? <span className={styles.spinner} aria-hidden="true" /> : <Icon name={playing ? 'pause' : 'play_arrow'} />}
    </button>
  );
}

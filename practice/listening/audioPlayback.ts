// One audio element played and paused from a button: the dialogue, or the learner's own
// recording. A plain element with an address is what this web view plays reliably.
import { createStore, type Store } from '../../base/services/store';

export type PlaybackStatus = 'idle' | 'playing' | 'paused' | 'error';

export interface PlaybackState {
  status: PlaybackStatus;
  /** Why the status is "error": the audio would not load, or would not start. */
  failure: 'load' | 'playback' | null;
  /** Whether there is audio to play. */
  ready: boolean;
}

/** The part of an audio element playback uses. */
export type AudioElement = Pick<HTMLAudioElement, 'play' | 'pause' | 'addEventListener' | 'removeAttribute' | 'load'> & {
  src: string;
  currentTime: number;
};

export interface Playback extends Store<PlaybackState> {
  /** Takes new audio, stopping the old. */
  setSource(address: string): void;
  /** Plays from where it paused, or pauses. */
  toggle(): Promise<void>;
  /** Stops and rewinds; the audio stays. */
  stop(): void;
  /** Stops and lets go of the audio. */
  clear(): void;
}

const IDLE: PlaybackState = { status: 'idle', failure: null, ready: false };

export function createPlayback(player: AudioElement, log: Pick<Console, 'warn'> = console): Playback {
  const store = createStore<PlaybackState>(IDLE);
  const onEnded = () => store.update({ status: 'idle' });
  const onError = () => {
    if (store.getState().ready) store.update({ status: 'error', failure: 'load' });
  };
  player.addEventListener('ended', onEnded);
  player.addEventListener('error', onError);

  function stop(): void {
    player.pause();
    if (store.getState().ready) player.currentTime = 0;
    if (store.getState().status !== 'error') store.update({ status: 'idle' });
  }

  return {
    getState: store.getState,
    subscribe: store.subscribe,

    setSource(address) {
      player.pause();
      player.src = address;
      store.setState({ status: 'idle', failure: null, ready: true });
    },

    async toggle() {
      const { status, ready } = store.getState();
      if (!ready) return;
      if (status === 'playing') {
        player.pause();
        store.update({ status: 'paused' });
        return;
      }
      store.update({ status: 'playing', failure: null });
      try {
        await player.play();
      } catch (error) {
        log.warn('Audio playback failed:', error);
        if (store.getState().status === 'playing') store.update({ status: 'error', failure: 'playback' });
      }
    },

    stop,

    clear() {
      player.pause();
      // Idle first, so that the element's complaint about having no source is not taken for a failure.
      store.setState(IDLE);
      player.removeAttribute('src');
      player.load();
    },
  };
}

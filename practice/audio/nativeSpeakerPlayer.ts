// Plays cloud-rendered native-speaker audio for one screen: one item at a time, and only the
// latest request; addresses are cached for the page, as rendered files stay valid for a while.
import { createStore, type Store } from '../../base/services/store';
import type { FileStorage } from '../../cloud';
import { primeAudioPlayback, type PlayerElement } from './autoplayUnlock';
import type { SpeechAudio, Voice } from './speechAudio';

export const NATIVE_AUDIO_TTL_MS = 3_000_000;

export interface NativeSpeakerState {
  loadingKey: string | null;
  playingKey: string | null;
  error: 'load' | 'playback' | null;
}

/** A stored speech whose audio may already exist in cloud storage. */
export interface PersistentSource {
  uid: string;
  speechId: string;
}

export interface NativeSpeakerPlayer extends Store<NativeSpeakerState> {
  toggle(key: string, text: string, voice: Voice, persistentSource?: PersistentSource): Promise<void>;
  /** Stops playback and forgets pending loads. */
  stop(): void;
}

export type NativeAudioCache = Map<string, { address: string; expiresAt: number }>;

export interface NativeSpeakerOptions {
  player: PlayerElement;
  speech: Pick<SpeechAudio, 'generateSpeechAudio' | 'generateSpeechAudioPersistent'>;
  storage: () => Promise<FileStorage>;
  cache: NativeAudioCache;
  now?: () => number;
}

const IDLE: NativeSpeakerState = { loadingKey: null, playingKey: null, error: null };

export function createNativeSpeakerPlayer({ player, speech, storage, cache, now = Date.now }: NativeSpeakerOptions): NativeSpeakerPlayer {
  const store = createStore(IDLE);
  const { update } = store;
  let request = 0;

  player.addEventListener('ended', () => {
    if (store.getState().playingKey !== null) update({ playingKey: null });
  });

  async function storedOrRendered(text: string, voice: Voice, source: PersistentSource): Promise<string> {
    const files = await storage();
    try {
      return await files.displayUrl(await files.getDownloadUrl(`audio/speeches/${source.uid}/${source.speechId}`));
    } catch {
      // Not rendered yet: render it now, stored under the speech.
      return speech.generateSpeechAudioPersistent(text, voice, source.speechId, 'speeches');
    }
  }

  async function addressFor(cacheKey: string, key: string, text: string, voice: Voice, source?: PersistentSource): Promise<string> {
    const cached = cache.get(cacheKey);
    if (cached && cached.expiresAt > now()) return cached.address;
    primeAudioPlayback(player);
    update({ loadingKey: key });
    const address = source ? await storedOrRendered(text, voice, source) : await speech.generateSpeechAudio(text, voice);
    cache.set(cacheKey, { address, expiresAt: now() + NATIVE_AUDIO_TTL_MS });
    return address;
  }

  function stop(): void {
    request++;
    player.pause();
    const { loadingKey, playingKey } = store.getState();
    if (loadingKey !== null || playingKey !== null) update({ loadingKey: null, playingKey: null });
  }

  return {
    getState: store.getState,
    subscribe: store.subscribe,
    stop,

    async toggle(key, text, voice, persistentSource) {
      if (store.getState().playingKey === key) {
        stop();
        return;
      }
      stop();
      const current = request;
      update({ error: null });
      const cacheKey = `${voice}:${text}`;

      let address: string;
      try {
        address = await addressFor(cacheKey, key, text, voice, persistentSource);
      } catch (error) {
        if (current !== request) return;
        console.error('Failed to load native speaker audio:', error);
        update({ loadingKey: null, error: 'load' });
        return;
      }
      if (current !== request) return;

      try {
        player.src = address;
        update({ loadingKey: null, playingKey: key });
        await player.play();
      } catch (error) {
        if (current !== request) return;
        console.error('Failed to play native speaker audio:', error);
        // A refused autoplay says nothing about the address; anything else may be a dead one.
        if ((error as { name?: unknown } | null)?.name !== 'NotAllowedError') cache.delete(cacheKey);
        update({ playingKey: null, error: 'playback' });
      }
    },
  };
}

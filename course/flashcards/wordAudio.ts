// A word's audio: its recording in storage when the course has one, else spoken once by the
// speech service and kept for the rest of the page's life.
import type { ModelCapabilities } from '../../assistant';
import { serviceKey } from '../../base/services/registry';
import type { Store } from '../../base/services/store';
import type { AudioServices } from '../../practice/audio';
import type { VocabularyItem } from '../lesson';

export interface WordAudio {
  /** False when there is neither a recording nor a speech service: no audio button, no auto-play. */
  available(item: VocabularyItem): boolean;
  /** Gets the cards' audio ready; failures are logged, never raised. */
  preload(items: readonly VocabularyItem[]): Promise<void>;
  /** Plays the word; failures are logged, never raised. */
  play(item: VocabularyItem): Promise<void>;
}

export const WORD_AUDIO = serviceKey<WordAudio>('wordAudio');

export function createWordAudio(
  audio: Pick<AudioServices, 'files' | 'speech'>,
  capabilities: Store<Pick<ModelCapabilities, 'speech'>>,
  log: Pick<Console, 'warn'> = console,
): WordAudio {
  const spoken = new Map<string, Promise<string>>();

  const canSpeak = () => capabilities.getState().speech;

  function address(item: VocabularyItem): Promise<string | null> {
    if (item.audioUrl) return Promise.resolve(item.audioUrl);
    if (!canSpeak()) return Promise.resolve(null);
    let rendered = spoken.get(item.thai);
    if (!rendered) {
      rendered = audio.speech.generateSpeechAudio(item.thai, 'female');
      // A failed rendering is tried again next time.
      rendered.catch(() => spoken.delete(item.thai));
      spoken.set(item.thai, rendered);
    }
    return rendered;
  }

  async function addressOrNull(item: VocabularyItem): Promise<string | null> {
    try {
      return await address(item);
    } catch (error) {
      log.warn(`Failed to get audio for ${item.thai}:`, error);
      return null;
    }
  }

  return {
    available: (item) => item.audioUrl !== '' || canSpeak(),
    async preload(items) {
      const addresses = await Promise.all(items.map(addressOrNull));
      await audio.files.preloadAudioFiles(addresses.filter((found): found is string => found !== null));
    },
    async play(item) {
      const found = await addressOrNull(item);
      if (found) await audio.files.playAudioFile(found);
    },
  };
}

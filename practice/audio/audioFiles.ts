import type { SharedAudioContext } from './audioContext';

export interface AudioFiles {
  /** Downloads and decodes the files not cached yet; failures are logged, never raised. */
  preloadAudioFiles(addresses: readonly string[]): Promise<void>;
  /** Plays one file, stopping the one playing; failures are logged, never raised. */
  playAudioFile(address: string): Promise<void>;
}

export interface AudioFilesOptions {
  context: SharedAudioContext;
  fetch?: typeof globalThis.fetch;
}

class FetchFailed extends Error {
  constructor(readonly status: number) {
    super(`Failed to fetch audio: ${status}`);
  }
}

/** Audio files decoded once into the shared context, keyed by address. Muting does not apply: they are content. */
export function createAudioFiles({ context, fetch = (...args) => globalThis.fetch(...args) }: AudioFilesOptions): AudioFiles {
  const decoded = new Map<string, AudioBuffer>();
  let playing: AudioBufferSourceNode | null = null;
  let request = 0;

  async function decode(ctx: AudioContext, address: string): Promise<AudioBuffer> {
    const cached = decoded.get(address);
    if (cached) return cached;
    const response = await fetch(address);
    if (!response.ok) throw new FetchFailed(response.status);
    const buffer = await ctx.decodeAudioData(await response.arrayBuffer());
    decoded.set(address, buffer);
    return buffer;
  }

  function stopPlaying(): void {
    try {
      playing?.stop();
    } catch {
      // It had already ended.
    }
    playing = null;
  }

  return {
    async preloadAudioFiles(addresses) {
      const ctx = context.get();
      if (!ctx) return;
      await Promise.all(
        [...new Set(addresses)].map(async (address) => {
          try {
            await decode(ctx, address);
          } catch (error) {
            if (error instanceof FetchFailed) console.warn(`Failed to preload audio: ${address} (${error.status})`);
            else console.warn(`Failed to preload audio: ${address}`, error);
          }
        }),
      );
    },

    async playAudioFile(address) {
      const current = ++request;
      stopPlaying();
      try {
        const ctx = context.get();
        if (!ctx) return;
        const buffer = await decode(ctx, address);
        // A later call has taken over meanwhile: only the latest file plays.
        if (current !== request) return;
        const source = ctx.createBufferSource();
        source.buffer = buffer;
        source.connect(ctx.destination);
        source.onended = () => {
          if (playing === source) playing = null;
        };
        source.start();
        playing = source;
      } catch (error) {
        console.error('Audio file playback failed:', error);
      }
    },
  };
}

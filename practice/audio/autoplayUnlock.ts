import { encodeWav } from '../../assistant';

/** The part of an audio element the players use. */
export type PlayerElement = Pick<HTMLAudioElement, 'src' | 'play' | 'pause' | 'addEventListener' | 'removeEventListener'>;

/** A standard WAV file: 8 kHz, 8-bit, mono, 64 silent samples. */
export function silentWavBytes(): Uint8Array {
  return encodeWav({ sampleRate: 8000, samples: new Float32Array(64) }, 8);
}

export const SILENT_WAV = `data:audio/wav;base64,${btoa(String.fromCharCode(...silentWavBytes()))}`;

/**
 * Plays a silent clip while the learner's gesture is still fresh, so that the player may start
 * the real audio after a slow load. A refusal changes nothing and is ignored.
 */
export function primeAudioPlayback(player: PlayerElement): void {
  try {
    player.src = SILENT_WAV;
    void player.play().catch(() => undefined);
  } catch {
    // A player that cannot even take the clip will report on the real play.
  }
}

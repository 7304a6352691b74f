/** The part of an audio element the players use. */
export type PlayerElement = Pick<HTMLAudioElement, 'src' | 'play' | 'pause' | 'addEventListener' | 'removeEventListener'>;

const SAMPLE_RATE = 8000;
const SAMPLES = 64;
/** Silence in unsigned 8-bit PCM. */
const SILENT_SAMPLE = 128;

/** A standard WAV file: 8 kHz, 8-bit, mono, 64 silent samples. */
export function silentWavBytes(): Uint8Array {
  const bytes = new Uint8Array(44 + SAMPLES);
  const view = new DataView(bytes.buffer);
  const text = (offset: number, value: string) => [...value].forEach((char, i) => view.setUint8(offset + i, char.charCodeAt(0)));
  text(0, 'RIFF');
  view.setUint32(4, 36 + SAMPLES, true);
  text(8, 'WAVE');
  text(12, 'fmt ');
  view.setUint32(16, 16, true); // format chunk size
  view.setUint16(20, 1, true); // PCM
  view.setUint16(22, 1, true); // mono
  view.setUint32(24, SAMPLE_RATE, true);
  view.setUint32(28, SAMPLE_RATE, true); // bytes per second
  view.setUint16(32, 1, true); // bytes per sample frame
  view.setUint16(34, 8, true); // bits per sample
  text(36, 'data');
  view.setUint32(40, SAMPLES, true);
  bytes.fill(SILENT_SAMPLE, 44);
  return bytes;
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

// A dialogue rendered line by line becomes one WAV file: each line at the first line's rate,
// with a short pause between speakers, as a listener expects.
import { decodeWav, encodeWav, resample } from '../../assistant';

export const DIALOGUE_PAUSE_MS = 350;

export function joinDialogue(lines: readonly ArrayBuffer[], pauseMs = DIALOGUE_PAUSE_MS): Uint8Array {
  const decoded = lines.map(decodeWav);
  const sampleRate = decoded[0]?.sampleRate ?? 24_000;
  const pause = Math.round((sampleRate * pauseMs) / 1000);
  const parts = decoded.map((audio) => resample(audio, sampleRate));
  const samples = new Float32Array(parts.reduce((total, part) => total + part.length, 0) + pause * Math.max(0, parts.length - 1));
  let at = 0;
  parts.forEach((part, index) => {
    if (index > 0) at += pause;
    samples.set(part, at);
    at += part.length;
  });
  return encodeWav({ sampleRate, samples });
}

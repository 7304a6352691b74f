// WAV audio as speech services send it, read into samples and written back: enough to join the
// lines of a dialogue into one file and to make the short silence the connection test sends.
import { ModelServiceError } from '../modelErrors';

/** Mono samples in [-1, 1] at a sample rate. */
export interface PcmAudio {
  sampleRate: number;
  samples: Float32Array;
}

const PCM = 1;
const FLOAT = 3;
const EXTENSIBLE = 0xfffe;

function notWav(reason: string): ModelServiceError {
  return new ModelServiceError(`The speech service did not answer with WAV audio: ${reason}.`, 'request');
}

function tag(view: DataView, at: number): string {
  return String.fromCharCode(view.getUint8(at), view.getUint8(at + 1), view.getUint8(at + 2), view.getUint8(at + 3));
}

function sampleReader(view: DataView, format: number, bits: number): (at: number) => number {
  if (format === FLOAT && bits === 32) return (at) => view.getFloat32(at, true);
  if (format !== PCM) throw notWav(`format ${format} is not PCM`);
  if (bits === 8) return (at) => (view.getUint8(at) - 128) / 128;
  if (bits === 16) return (at) => view.getInt16(at, true) / 32768;
  if (bits === 24) return (at) => ((view.getUint8(at) | (view.getUint8(at + 1) << 8) | (view.getInt8(at + 2) << 16)) / 8388608);
  if (bits === 32) return (at) => view.getInt32(at, true) / 2147483648;
  throw notWav(`${bits}-bit samples`);
}

/** The audio of a PCM or float WAV file, its channels mixed down to one. */
export function decodeWav(bytes: ArrayBuffer): PcmAudio {
  const view = new DataView(bytes);
  if (bytes.byteLength < 12 || tag(view, 0) !== 'RIFF' || tag(view, 8) !== 'WAVE') throw notWav('no RIFF WAVE header');
  let format = 0;
  let channels = 0;
  let sampleRate = 0;
  let bits = 0;
  for (let at = 12; at + 8 <= bytes.byteLength; ) {
    const id = tag(view, at);
    const declared = view.getUint32(at + 4, true);
    const start = at + 8;
    // Streaming services write 0 or 0xFFFFFFFF for a data size they did not know yet.
    const size = Math.min(declared === 0 && id === 'data' ? Infinity : declared, bytes.byteLength - start);
    if (id === 'fmt ') {
      format = view.getUint16(start, true);
      channels = view.getUint16(start + 2, true);
      sampleRate = view.getUint32(start + 4, true);
      bits = view.getUint16(start + 14, true);
      if (format === EXTENSIBLE && size >= 26) format = view.getUint16(start + 24, true);
    } else if (id === 'data') {
      if (!sampleRate || !channels) throw notWav('the data comes before its format');
      const read = sampleReader(view, format, bits);
      const frameBytes = (bits / 8) * channels;
      const frames = Math.floor(size / frameBytes);
      const samples = new Float32Array(frames);
      for (let frame = 0; frame < frames; frame++) {
        let sum = 0;
        for (let channel = 0; channel < channels; channel++) sum += read(start + frame * frameBytes + (channel * bits) / 8);
        samples[frame] = sum / channels;
      }
      return { sampleRate, samples };
    }
    at = start + size + (size % 2);
  }
  throw notWav('no audio data');
}

/** The samples at another rate, by linear interpolation: speech needs nothing finer. */
export function resample(audio: PcmAudio, sampleRate: number): Float32Array {
  if (audio.sampleRate === sampleRate) return audio.samples;
  const { samples } = audio;
  const length = Math.round((samples.length * sampleRate) / audio.sampleRate);
  const out = new Float32Array(length);
  const step = audio.sampleRate / sampleRate;
  for (let i = 0; i < length; i++) {
    const position = i * step;
    const left = Math.floor(position);
    const right = Math.min(left + 1, samples.length - 1);
    out[i] = samples[left]! + (samples[right]! - samples[left]!) * (position - left);
  }
  return out;
}

/** A mono PCM WAV file of 16-bit samples, or 8-bit ones where size matters more than quality. */
export function encodeWav({ sampleRate, samples }: PcmAudio, bits: 8 | 16 = 16): Uint8Array {
  const width = bits / 8;
  const dataBytes = samples.length * width;
  const bytes = new Uint8Array(44 + dataBytes);
  const view = new DataView(bytes.buffer);
  const write = (at: number, text: string) => [...text].forEach((char, i) => view.setUint8(at + i, char.charCodeAt(0)));
  write(0, 'RIFF');
  view.setUint32(4, 36 + dataBytes, true);
  write(8, 'WAVE');
  write(12, 'fmt ');
  view.setUint32(16, 16, true); // format chunk size
  view.setUint16(20, PCM, true);
  view.setUint16(22, 1, true); // mono
  view.setUint32(24, sampleRate, true);
  view.setUint32(28, sampleRate * width, true); // bytes per second
  view.setUint16(32, width, true); // bytes per frame
  view.setUint16(34, bits, true);
  write(36, 'data');
  view.setUint32(40, dataBytes, true);
  samples.forEach((sample, i) => {
    const clamped = Math.max(-1, Math.min(1, sample));
    if (bits === 8) view.setUint8(44 + i, 128 + Math.round(clamped * 127));
    else view.setInt16(44 + i * 2, Math.round(clamped * 32767), true);
  });
  return bytes;
}

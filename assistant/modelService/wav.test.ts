import { describe, expect, it } from 'vitest';
import { decodeWav, encodeWav, resample } from './wav';

/** A WAV file written by hand: header fields as given, then the sample bytes. */
function wav({ format = 1, channels = 1, rate = 8000, bits = 16, data, declaredSize }: { format?: number; channels?: number; rate?: number; bits?: number; data: number[]; declaredSize?: number }) {
  const bytes = new Uint8Array(44 + data.length);
  const view = new DataView(bytes.buffer);
  const text = (at: number, value: string) => [...value].forEach((c, i) => view.setUint8(at + i, c.charCodeAt(0)));
  text(0, 'RIFF');
  view.setUint32(4, 36 + data.length, true);
  text(8, 'WAVE');
  text(12, 'fmt ');
  view.setUint32(16, 16, true);
  view.setUint16(20, format, true);
  view.setUint16(22, channels, true);
  view.setUint32(24, rate, true);
  view.setUint32(28, (rate * channels * bits) / 8, true);
  view.setUint16(32, (channels * bits) / 8, true);
  view.setUint16(34, bits, true);
  text(36, 'data');
  view.setUint32(40, declaredSize ?? data.length, true);
  bytes.set(data, 44);
  return bytes.buffer;
}

describe('decodeWav', () => {
  it.each([
    ['8-bit', { bits: 8, data: [128, 255, 0] }, [0, 127 / 128, -1]],
    ['16-bit', { data: [0x00, 0x40, 0x00, 0xc0] }, [0.5, -0.5]],
    ['24-bit', { bits: 24, data: [0, 0, 0x40, 0, 0, 0xc0] }, [0.5, -0.5]],
    ['stereo, mixed down', { channels: 2, data: [0x00, 0x40, 0x00, 0x00] }, [0.25]],
    ['a data size left open by a streaming service', { data: [0x00, 0x40], declaredSize: 0xffffffff }, [0.5]],
  ])('reads %s samples', (_, file, samples) => {
    const audio = decodeWav(wav(file));
    expect(audio.sampleRate).toBe(8000);
    expect([...audio.samples].map((sample) => Number(sample.toFixed(4)))).toEqual(samples.map((sample) => Number(sample.toFixed(4))));
  });

  it.each([
    ['MP3 bytes', new Uint8Array([0x49, 0x44, 0x33, 3, 0, 0, 0, 0, 0, 0, 0, 0]).buffer, 'no RIFF WAVE header'],
    ['compressed samples', wav({ format: 2, data: [0, 0] }), 'format 2 is not PCM'],
  ])('refuses %s', (_, bytes, reason) => {
    expect(() => decodeWav(bytes)).toThrow(`The speech service did not answer with WAV audio: ${reason}.`);
  });
});

describe('encodeWav', () => {
  it('writes what decodeWav reads back, 16-bit or 8-bit', () => {
    const samples = Float32Array.from([0, 0.5, -0.5, 1]);
    for (const bits of [16, 8] as const) {
      const back = decodeWav(encodeWav({ sampleRate: 24_000, samples }, bits).buffer as ArrayBuffer);
      expect(back.sampleRate).toBe(24_000);
      [...back.samples].forEach((sample, i) => expect(sample).toBeCloseTo(samples[i]!, bits === 16 ? 3 : 1));
    }
  });
});

describe('resample', () => {
  it('interpolates to the new rate and keeps a matching rate as it is', () => {
    const audio = { sampleRate: 8000, samples: Float32Array.from([0, 1, 0, -1]) };
    expect([...resample(audio, 16_000)]).toEqual([0, 0.5, 1, 0.5, 0, -0.5, -1, -1]);
    expect(resample(audio, 8000)).toBe(audio.samples);
  });
});

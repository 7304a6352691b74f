import 'fake-indexeddb/auto';
import { describe, expect, it, vi } from 'vitest';
import { useLocalServices } from '../../cloud/testing/localServices';
import { SILENT_WAV, silentWavBytes, type PlayerElement } from './autoplayUnlock';
import { createNativeSpeakerPlayer, NATIVE_AUDIO_TTL_MS, type NativeAudioCache } from './nativeSpeakerPlayer';

/** An audio element that records what it was given; `refuse` makes the next real play fail. */
class FakePlayer implements PlayerElement {
  src = '';
  sources: string[] = [];
  paused = 0;
  refuse: Error | null = null;
  private ended: (() => void) | null = null;

  async play() {
    this.sources.push(this.src);
    if (this.src !== SILENT_WAV && this.refuse) {
      const error = this.refuse;
      this.refuse = null;
      throw error;
    }
  }
  pause() {
    this.paused++;
  }
  addEventListener(type: string, listener: unknown) {
    if (type === 'ended') this.ended = listener as () => void;
  }
  removeEventListener() {}
  end() {
    this.ended?.();
  }
}

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((res, rej) => ((resolve = res), (reject = rej)));
  return { promise, resolve, reject };
}

const services = useLocalServices('native-speaker');

function setup(cache: NativeAudioCache = new Map()) {
  let clock = 1_000;
  const player = new FakePlayer();
  const rendered: Array<{ text: string; voice: string; storageId?: string }> = [];
  const speech = {
    generateSpeechAudio: vi.fn(async (text: string, voice = 'female') => {
      rendered.push({ text, voice });
      return `https://audio/${voice}/${text}`;
    }),
    generateSpeechAudioPersistent: vi.fn(async (text: string, voice: string, storageId: string) => {
      rendered.push({ text, voice, storageId });
      return `https://audio/stored/${storageId}`;
    }),
  };
  const speaker = createNativeSpeakerPlayer({ player, speech, storage: async () => services().storage, cache, now: () => clock });
  return { player, speech, speaker, rendered, cache, tick: (ms: number) => (clock += ms) };
}

describe('the silent clip', () => {
  it('is a 108-byte WAV of 64 silent 8-bit samples at 8 kHz', () => {
    const bytes = silentWavBytes();
    const view = new DataView(bytes.buffer);
    const text = (from: number) => String.fromCharCode(...bytes.slice(from, from + 4));
    expect([bytes.length, text(0), text(8), text(12), text(36)]).toEqual([108, 'RIFF', 'WAVE', 'fmt ', 'data']);
    expect([view.getUint16(20, true), view.getUint16(22, true), view.getUint32(24, true), view.getUint16(34, true), view.getUint32(40, true)]).toEqual([1, 1, 8000, 8, 64]);
    expect(bytes.slice(44).every((sample) => sample === 128)).toBe(true);
    expect(SILENT_WAV.startsWith('data:audio/wav;base64,')).toBe(true);
  });
});

describe('native-speaker player', () => {
  it('primes the player, loads, plays, and plays again from the cache', async () => {
    const { player, speaker, rendered } = setup();
    const states: unknown[] = [];
    speaker.subscribe(() => states.push(speaker.getState()));
    await speaker.toggle('line-1', 'สวัสดี', 'male');
    expect(player.sources).toEqual([SILENT_WAV, 'https://audio/male/สวัสดี']);
    expect(speaker.getState()).toEqual({ loadingKey: null, playingKey: 'line-1', error: null });
    expect(states).toContainEqual({ loadingKey: 'line-1', playingKey: null, error: null });
    player.end();
    expect(speaker.getState().playingKey).toBeNull();

    await speaker.toggle('line-1', 'สวัสดี', 'male');
    expect(rendered).toHaveLength(1);
    expect(player.sources.at(-1)).toBe('https://audio/male/สวัสดี');
  });

  it('shares the cache for 50 minutes, keyed by voice and text', async () => {
    const cache: NativeAudioCache = new Map();
    const first = setup(cache);
    await first.speaker.toggle('a', 'น้ำ', 'female');
    const second = setup(cache);
    await second.speaker.toggle('b', 'น้ำ', 'female');
    await second.speaker.toggle('c', 'น้ำ', 'male');
    expect(second.rendered).toEqual([{ text: 'น้ำ', voice: 'male' }]);
    second.tick(NATIVE_AUDIO_TTL_MS);
    await second.speaker.toggle('b', 'น้ำ', 'female');
    expect(second.rendered).toHaveLength(2);
  });

  it('stops the item that is playing, and switches to another item', async () => {
    const { player, speaker } = setup();
    await speaker.toggle('a', 'หนึ่ง', 'female');
    await speaker.toggle('a', 'หนึ่ง', 'female');
    expect(speaker.getState().playingKey).toBeNull();
    expect(player.paused).toBeGreaterThan(0);
    await speaker.toggle('a', 'หนึ่ง', 'female');
    await speaker.toggle('b', 'สอง', 'female');
    expect(speaker.getState().playingKey).toBe('b');
    expect(player.src).toBe('https://audio/female/สอง');
  });

  it('plays only the latest request when an earlier load ends late', async () => {
    const { player, speaker, speech } = setup();
    const slow = deferred<string>();
    speech.generateSpeechAudio.mockImplementationOnce(() => slow.promise);
    const first = speaker.toggle('a', 'ช้า', 'female');
    await speaker.toggle('b', 'เร็ว', 'female');
    slow.resolve('https://audio/late');
    await first;
    expect(speaker.getState().playingKey).toBe('b');
    expect(player.sources).not.toContain('https://audio/late');
  });

  it('reports a failed load', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { speaker, speech } = setup();
    speech.generateSpeechAudio.mockRejectedValueOnce(Object.assign(new Error('needs the cloud'), { code: 'unimplemented' }));
    await speaker.toggle('a', 'ไม่มี', 'female');
    expect(speaker.getState()).toEqual({ loadingKey: null, playingKey: null, error: 'load' });
    expect(error).toHaveBeenCalledWith('Failed to load native speaker audio:', expect.any(Error));
  });

  it.each([
    ['a refused autoplay keeps the address', 'NotAllowedError', 1],
    ['a broken file drops the address', 'NotSupportedError', 2],
  ])('%s', async (_, errorName, renders) => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { player, speaker, rendered } = setup();
    player.refuse = Object.assign(new Error('no'), { name: errorName });
    await speaker.toggle('a', 'เสียง', 'female');
    expect(speaker.getState()).toEqual({ loadingKey: null, playingKey: null, error: 'playback' });
    await speaker.toggle('a', 'เสียง', 'female');
    expect(rendered).toHaveLength(renders);
    expect(speaker.getState().error).toBeNull();
  });

  it('plays a stored speech from cloud storage, and renders it when nothing is stored', async () => {
    const { player, speaker, rendered } = setup();
    await services().storage.upload('audio/speeches/u1/speech-1', new Uint8Array([1, 2, 3]), { contentType: 'audio/mpeg' });
    await speaker.toggle('s1', 'คำพูด', 'female', { uid: 'u1', speechId: 'speech-1' });
    expect(rendered).toEqual([]);
    expect(player.src).not.toBe(SILENT_WAV);
    expect(player.src).toMatch(/^blob:|^data:/);

    await speaker.toggle('s2', 'คำพูดใหม่', 'male', { uid: 'u1', speechId: 'speech-2' });
    expect(rendered).toEqual([{ text: 'คำพูดใหม่', voice: 'male', storageId: 'speech-2' }]);
    expect(player.src).toBe('https://audio/stored/speech-2');
  });
});

import 'fake-indexeddb/auto';
import { describe, expect, it, vi } from 'vitest';
import { CloudError, type CloudFunctions } from '../../cloud';
import { useFreshLocalServices } from '../../cloud/testing/localServices';
import { dialogueInputs } from './dialogueAudio';
import { createSpeechAudio, TEXT_REQUIRED } from './speechAudio';

/** The cloud's functions answering from a list: an error is thrown, anything else is the reply. */
function scriptedFunctions(replies: unknown[]) {
  const calls: Array<{ name: string; data: unknown; timeoutMs?: number }> = [];
  const functions: CloudFunctions = {
    async call<Reply>(name: string, data?: Readonly<Record<string, unknown>>, options?: { timeoutMs?: number }) {
      calls.push({ name, data, timeoutMs: options?.timeoutMs });
      const reply = replies.shift();
      if (reply instanceof Error) throw reply;
      return reply as Reply;
    },
  };
  const waits: number[] = [];
  const speech = createSpeechAudio({ functions: async () => functions, service: () => null, wait: async (ms) => void waits.push(ms) });
  return { speech, calls, waits };
}

const networkError = () => new CloudError('functions/internal', 'Failed to fetch');

describe('speech functions', () => {
  it('refuses blank text before calling anything', async () => {
    const { speech, calls } = scriptedFunctions([]);
    await expect(speech.generateSpeechAudio('   \n ')).rejects.toThrow(TEXT_REQUIRED);
    await expect(speech.generateSpeechAudio(undefined as unknown as string)).rejects.toThrow(TEXT_REQUIRED);
    await expect(speech.generateSpeechAudioPersistent('', 'male', 's1', 'speeches')).rejects.toThrow(TEXT_REQUIRED);
    await expect(speech.generateDialogueAudio([{ text: 'สวัสดี', voice: 'female' }, { text: ' ', voice: 'male' }])).rejects.toThrow(TEXT_REQUIRED);
    expect(calls).toEqual([]);
  });

  it('sends trimmed text with the female voice by default and a two-minute limit', async () => {
    const { speech, calls } = scriptedFunctions([{ storagePath: 'https://audio/1.mp3' }, { storagePath: 'https://audio/2.mp3' }]);
    expect(await speech.generateSpeechAudio('  สวัสดีครับ ')).toBe('https://audio/1.mp3');
    await speech.generateSpeechAudioPersistent('ขอบคุณ', 'male', 'speech-9', 'speeches');
    expect(calls).toEqual([
      { name: 'generateSpeechAudio', data: { text: 'สวัสดีครับ', voice: 'female' }, timeoutMs: 120_000 },
      { name: 'generateSpeechAudio', data: { text: 'ขอบคุณ', voice: 'male', storageId: 'speech-9', storageType: 'speeches' }, timeoutMs: 120_000 },
    ]);
  });

  it('retries a network failure after 1 s and then 2 s', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const { speech, calls, waits } = scriptedFunctions([networkError(), networkError(), { storagePath: 'https://audio/3.mp3' }]);
    expect(await speech.generateSpeechAudio('น้ำ')).toBe('https://audio/3.mp3');
    expect(waits).toEqual([1000, 2000]);
    expect(calls).toHaveLength(3);
    expect(console.warn).toHaveBeenCalledWith('Audio generation failed, retrying in 1000ms...');
  });

  it('gives up after three attempts and reports the last failure', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const report = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const last = networkError();
    const { speech, calls } = scriptedFunctions([networkError(), networkError(), last]);
    await expect(speech.generateSpeechAudio('น้ำ')).rejects.toBe(last);
    expect(calls).toHaveLength(3);
    expect(report).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['unauthenticated', new CloudError('functions/unauthenticated', 'Sign in first')],
    ['invalid-argument', new Error('invalid-argument: text too long')],
  ])('does not retry or report %s', async (_, failure) => {
    const report = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { speech, calls, waits } = scriptedFunctions([failure]);
    await expect(speech.generateSpeechAudio('น้ำ')).rejects.toBe(failure);
    expect([calls.length, waits]).toEqual([1, []]);
    expect(report).not.toHaveBeenCalled();
  });

  const localServices = useFreshLocalServices('speech-audio');

  it('fails once and at once on the local back end, which has no speech functions', async () => {
    const services = await localServices();
    const call = vi.spyOn(services.functions, 'call');
    const speech = createSpeechAudio({ functions: async () => services.functions, service: () => null, wait: () => Promise.reject(new Error('no waiting')) });
    await expect(speech.generateDialogueAudio([{ text: 'สวัสดี', voice: 'female' }])).rejects.toMatchObject({ code: 'unimplemented' });
    expect(call).toHaveBeenCalledTimes(1);
  });
});

describe('dialogue inputs', () => {
  it('gives the first speaker the female voice and every other speaker the male one', () => {
    const conversation = [
      { speaker: 'A', line: 'สวัสดีค่ะ' },
      { speaker: 'B', line: { en: 'Hi', fr: 'Salut' } },
      { speaker: 'A', line: { en: 'Bye', fr: 'Au revoir' } },
      { speaker: 'C', line: { en: 'See you' } },
    ];
    expect(dialogueInputs(conversation, 'fr')).toEqual([
      { text: 'สวัสดีค่ะ', voice: 'female' },
      { text: 'Salut', voice: 'male' },
      { text: 'Au revoir', voice: 'female' },
      { text: 'See you', voice: 'male' },
    ]);
  });
});

import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { decodeWav } from '../../assistant';
import { MicrophoneError, RECORDING_SAMPLE_RATE, startMicrophoneRecording } from './microphoneRecorder';
import { fakeMicrophone } from './testing/fakeMicrophone';

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

const failureOf = (promise: Promise<unknown>) =>
  promise.then(
    () => 'recorded',
    (error: unknown) => (error instanceof MicrophoneError ? error.reason : String(error)),
  );

describe('recording from the microphone', () => {
  it('gives a 16 kHz WAV file of what was heard, and releases the microphone', async () => {
    const microphone = fakeMicrophone({ sampleRate: 48_000 });
    const recording = await startMicrophoneRecording(60_000, microphone.access);
    await vi.advanceTimersByTimeAsync(2500);
    recording.stop();
    const { blob, durationMs, reachedLimit } = await recording.result;
    expect(blob.type).toBe('audio/wav');
    const audio = decodeWav(await blob.arrayBuffer());
    expect(audio.sampleRate).toBe(RECORDING_SAMPLE_RATE);
    expect(audio.samples.length).toBe(40_000);
    expect(Math.max(...audio.samples)).toBeGreaterThan(0.25);
    expect([durationMs, reachedLimit]).toEqual([2500, false]);
    expect(microphone.released()).toBe(true);
  });

  it('stops by itself at the time limit and says so', async () => {
    const microphone = fakeMicrophone();
    const recording = await startMicrophoneRecording(60_000, microphone.access);
    await vi.advanceTimersByTimeAsync(60_000);
    const { reachedLimit, durationMs } = await recording.result;
    expect([reachedLimit, durationMs]).toEqual([true, 60_000]);
    expect(microphone.released()).toBe(true);
  });

  it.each([
    ['NotFoundError', 'no-microphone'],
    ['OverconstrainedError', 'no-microphone'],
    ['NotAllowedError', 'blocked'],
    ['PermissionDeniedError', 'blocked'],
    ['NotReadableError', 'failed'],
  ])('names a %s from the microphone "%s"', async (name, reason) => {
    expect(await failureOf(startMicrophoneRecording(60_000, fakeMicrophone({ accessError: name }).access))).toBe(reason);
  });

  it('fails without recording support, when the audio graph fails and when nothing was heard, releasing the microphone', async () => {
    expect(await failureOf(startMicrophoneRecording(60_000, { mediaDevices: undefined, createAudioContext: undefined }))).toBe('unsupported');
    const broken = fakeMicrophone({ graphFails: true });
    expect(await failureOf(startMicrophoneRecording(60_000, broken.access))).toBe('recorder');
    expect(broken.released()).toBe(true);
    const silent = fakeMicrophone({ silent: true });
    const recording = await startMicrophoneRecording(60_000, silent.access);
    await vi.advanceTimersByTimeAsync(1000);
    recording.stop();
    expect(await failureOf(recording.result)).toBe('no-audio');
    expect(silent.released()).toBe(true);
  });
});

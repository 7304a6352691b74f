import { afterEach, describe, expect, it, vi } from 'vitest';
import { MicrophoneError, startMicrophoneRecording } from './microphoneRecorder';
import { fakeMicrophone } from './testing/fakeMicrophone';

afterEach(() => vi.useRealTimers());

const failureOf = (promise: Promise<unknown>) =>
  promise.then(
    () => 'recorded',
    (error: unknown) => (error instanceof MicrophoneError ? error.reason : String(error)),
  );

describe('recording from the microphone', () => {
  it('records in the first format the engine takes, typed without codec parameters, and releases the microphone', async () => {
    const microphone = fakeMicrophone({ supported: ['audio/mp4;codecs=mp4a.40.2', 'audio/mp4'] });
    const recording = await startMicrophoneRecording(60_000, microphone.access);
    recording.stop();
    const { blob, reachedLimit } = await recording.result;
    expect(microphone.requestedFormats).toEqual(['audio/mp4;codecs=mp4a.40.2']);
    expect(blob.type).toBe('audio/mp4');
    expect(blob.size).toBe(5000);
    expect(reachedLimit).toBe(false);
    expect(microphone.released()).toBe(true);
  });

  it('stops by itself at the time limit and says so', async () => {
    vi.useFakeTimers();
    const recording = await startMicrophoneRecording(60_000, fakeMicrophone().access);
    await vi.advanceTimersByTimeAsync(60_000);
    const { reachedLimit, durationMs } = await recording.result;
    expect(reachedLimit).toBe(true);
    expect(durationMs).toBe(60_000);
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

  it('fails without recording support, on a recorder error and with nothing recorded, releasing the microphone', async () => {
    expect(await failureOf(startMicrophoneRecording(60_000, { mediaDevices: undefined, MediaRecorder: undefined }))).toBe('unsupported');
    for (const [options, reason] of [
      [{ recorderFails: true }, 'recorder'],
      [{ pieces: [] }, 'no-audio'],
    ] as const) {
      const microphone = fakeMicrophone(options);
      const recording = await startMicrophoneRecording(60_000, microphone.access);
      recording.stop();
      expect(await failureOf(recording.result)).toBe(reason);
      expect(microphone.released()).toBe(true);
    }
  });
});

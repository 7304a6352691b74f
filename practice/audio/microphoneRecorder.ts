// Recording the learner from the microphone, audio only, up to a time limit. Failures come out as
// `MicrophoneError`s whose reason screens put in words.

/** Tried in order; the first the engine records is used, else its own default. */
export const RECORDING_FORMATS = [
  'audio/webm;codecs=opus',
  'audio/webm',
  'audio/mp4;codecs=mp4a.40.2',
  'audio/mp4',
  'audio/aac',
  'audio/ogg;codecs=opus',
  'audio/ogg',
] as const;

export type MicrophoneFailure = 'unsupported' | 'blocked' | 'no-microphone' | 'failed' | 'recorder' | 'no-audio';

export class MicrophoneError extends Error {
  constructor(
    readonly reason: MicrophoneFailure,
    cause?: unknown,
  ) {
    super(`Microphone recording failed: ${reason}`, { cause });
    this.name = 'MicrophoneError';
  }
}

export interface Recorded {
  /** The recording, typed without codec parameters, which model services do not take. */
  blob: Blob;
  durationMs: number;
  /** The time limit ended it, not the learner. */
  reachedLimit: boolean;
}

export interface MicrophoneRecording {
  /** Ends the recording; `result` then resolves. */
  stop(): void;
  result: Promise<Recorded>;
}

/** What recording needs from the page; tests give a fake microphone. */
export interface MicrophoneAccess {
  mediaDevices: Pick<MediaDevices, 'getUserMedia'> | undefined;
  MediaRecorder: (typeof MediaRecorder) | undefined;
}

export function pageMicrophone(): MicrophoneAccess {
  return { mediaDevices: globalThis.navigator?.mediaDevices, MediaRecorder: globalThis.MediaRecorder };
}

function accessFailure(error: unknown): MicrophoneError {
  const name = error instanceof Error || error instanceof DOMException ? error.name : '';
  if (name === 'NotAllowedError' || name === 'PermissionDeniedError') return new MicrophoneError('blocked', error);
  if (name === 'NotFoundError' || name === 'OverconstrainedError' || name === 'DevicesNotFoundError') return new MicrophoneError('no-microphone', error);
  return new MicrophoneError('failed', error);
}

export async function startMicrophoneRecording(maxMs: number, access: MicrophoneAccess = pageMicrophone()): Promise<MicrophoneRecording> {
  const { mediaDevices, MediaRecorder: Recorder } = access;
  if (!mediaDevices?.getUserMedia || !Recorder) throw new MicrophoneError('unsupported');
  let stream: MediaStream;
  try {
    stream = await mediaDevices.getUserMedia({ audio: true });
  } catch (error) {
    throw accessFailure(error);
  }
  const release = () => stream.getTracks().forEach((track) => track.stop());
  const mimeType = RECORDING_FORMATS.find((format) => Recorder.isTypeSupported?.(format));
  let recorder: MediaRecorder;
  try {
    recorder = new Recorder(stream, mimeType ? { mimeType } : undefined);
  } catch (error) {
    release();
    throw new MicrophoneError('recorder', error);
  }

  const chunks: Blob[] = [];
  const startedAt = Date.now();
  let reachedLimit = false;
  let failed: unknown = null;
  recorder.addEventListener('dataavailable', (event) => {
    if (event.data.size > 0) chunks.push(event.data);
  });
  const result = new Promise<Recorded>((resolve, reject) => {
    recorder.addEventListener('error', (event) => {
      failed = event;
      if (recorder.state !== 'inactive') recorder.stop();
    });
    recorder.addEventListener('stop', () => {
      clearTimeout(limit);
      release();
      if (failed) return reject(new MicrophoneError('recorder', failed));
      if (chunks.length === 0) return reject(new MicrophoneError('no-audio'));
      const type = (recorder.mimeType || chunks[0]!.type || '').split(';')[0]!.trim();
      resolve({ blob: new Blob(chunks, type ? { type } : {}), durationMs: Date.now() - startedAt, reachedLimit });
    });
  });
  const limit = setTimeout(() => {
    reachedLimit = true;
    if (recorder.state !== 'inactive') recorder.stop();
  }, maxMs);
  try {
    recorder.start();
  } catch (error) {
    clearTimeout(limit);
    release();
    throw new MicrophoneError('recorder', error);
  }
  return {
    stop: () => {
      if (recorder.state !== 'inactive') recorder.stop();
    },
    result,
  };
}

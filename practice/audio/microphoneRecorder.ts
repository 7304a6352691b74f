// Recording the learner from the microphone, up to a time limit, as a 16 kHz WAV file.
//
// The samples are taken from the audio graph, not from MediaRecorder: this web view records only
// fragmented MP4 there, and its own player fails to decode most recordings longer than two
// seconds ("Could not decode stream"), so the learner could not hear them back. WAV plays, and
// every model service takes it. Failures come out as `MicrophoneError`s for screens to word.
import { encodeWav, resample } from '../../assistant';

export const RECORDING_SAMPLE_RATE = 16_000;
const BLOCK_SIZE = 4096;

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

const MICROPHONE_TEXTS: Record<MicrophoneFailure, string> = {
  unsupported: 'listeningMicrophoneUnsupported',
  blocked: 'listeningMicrophoneBlocked',
  'no-microphone': 'listeningNoMicrophone',
  failed: 'listeningMicrophoneFailed',
  recorder: 'listeningRecordingFailed',
  'no-audio': 'listeningNoAudioRecorded',
};

/** The interface string that tells the learner why recording failed. */
export function microphoneErrorKey(error: unknown): string {
  return error instanceof MicrophoneError ? MICROPHONE_TEXTS[error.reason] : MICROPHONE_TEXTS.recorder;
}

export interface Recorded {
  /** A WAV file. */
  blob: Blob;
  /** How long the recording lasts. */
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
  createAudioContext: (() => AudioContext) | undefined;
}

export function pageMicrophone(): MicrophoneAccess {
  const Context = globalThis.AudioContext;
  return { mediaDevices: globalThis.navigator?.mediaDevices, createAudioContext: Context ? () => new Context() : undefined };
}

function accessFailure(error: unknown): MicrophoneError {
  const name = error instanceof Error || error instanceof DOMException ? error.name : '';
  if (name === 'NotAllowedError' || name === 'PermissionDeniedError') return new MicrophoneError('blocked', error);
  if (name === 'NotFoundError' || name === 'OverconstrainedError' || name === 'DevicesNotFoundError') return new MicrophoneError('no-microphone', error);
  return new MicrophoneError('failed', error);
}

function joined(pieces: readonly Float32Array[]): Float32Array {
  const samples = new Float32Array(pieces.reduce((total, piece) => total + piece.length, 0));
  pieces.reduce((at, piece) => (samples.set(piece, at), at + piece.length), 0);
  return samples;
}

export async function startMicrophoneRecording(maxMs: number, access: MicrophoneAccess = pageMicrophone()): Promise<MicrophoneRecording> {
  const { mediaDevices, createAudioContext } = access;
  if (!mediaDevices?.getUserMedia || !createAudioContext) throw new MicrophoneError('unsupported');
  let stream: MediaStream;
  try {
    stream = await mediaDevices.getUserMedia({ audio: true });
  } catch (error) {
    throw accessFailure(error);
  }
  const release = () => stream.getTracks().forEach((track) => track.stop());

  let context: AudioContext;
  let source: MediaStreamAudioSourceNode;
  let processor: ScriptProcessorNode;
  const pieces: Float32Array[] = [];
  try {
    context = createAudioContext();
    source = context.createMediaStreamSource(stream);
    processor = context.createScriptProcessor(BLOCK_SIZE, 1, 1);
    processor.onaudioprocess = (event) => pieces.push(new Float32Array(event.inputBuffer.getChannelData(0)));
    source.connect(processor);
    // The processor runs only while connected to the output; it writes silence there.
    processor.connect(context.destination);
    await context.resume();
  } catch (error) {
    release();
    throw new MicrophoneError('recorder', error);
  }

  let finish: (reachedLimit: boolean) => void = () => undefined;
  const result = new Promise<Recorded>((resolve, reject) => {
    let finished = false;
    finish = (reachedLimit) => {
      if (finished) return;
      finished = true;
      clearTimeout(limit);
      source.disconnect();
      processor.disconnect();
      processor.onaudioprocess = null;
      release();
      void context.close().catch(() => undefined);
      const samples = joined(pieces);
      if (samples.length === 0) return reject(new MicrophoneError('no-audio'));
      const wav = encodeWav({ sampleRate: RECORDING_SAMPLE_RATE, samples: resample({ sampleRate: context.sampleRate, samples }, RECORDING_SAMPLE_RATE) });
      resolve({ blob: new Blob([wav.buffer as ArrayBuffer], { type: 'audio/wav' }), durationMs: (samples.length / context.sampleRate) * 1000, reachedLimit });
    };
  });
  const limit = setTimeout(() => finish(true), maxMs);
  return { stop: () => finish(false), result };
}

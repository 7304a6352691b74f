// A short spoken note from the microphone, ready to be transcribed.

export const MAX_RECORDING_MS = 15_000;

export interface Recording {
  /** Ends the recording early; `result` then resolves. */
  stop(): void;
  result: Promise<Blob>;
}

/** Records up to 15 s. The engine's MIME types carry codec parameters, which the model does not take. */
export async function startRecording(): Promise<Recording> {
  const stream = await navigator.mediaDevices.getUserMedia({ audio: true });
  const recorder = new MediaRecorder(stream);
  const chunks: Blob[] = [];
  recorder.addEventListener('dataavailable', (event) => chunks.push(event.data));
  const result = new Promise<Blob>((resolve, reject) => {
    recorder.addEventListener('stop', () => {
      stream.getTracks().forEach((track) => track.stop());
      resolve(new Blob(chunks, { type: (recorder.mimeType || 'audio/mp4').split(';')[0]!.trim() }));
    });
    recorder.addEventListener('error', () => reject(new Error('The recording failed.')));
  });
  recorder.start();
  const limit = setTimeout(() => recorder.state !== 'inactive' && recorder.stop(), MAX_RECORDING_MS);
  return {
    stop() {
      clearTimeout(limit);
      if (recorder.state !== 'inactive') recorder.stop();
    },
    result,
  };
}

// A short spoken note from the microphone, ready to send to the model as inline audio.
import type { MediaPart } from '../../assistant';

export const MAX_RECORDING_MS = 15_000;

export interface Recording {
  /** Ends the recording early; `result` then resolves. */
  stop(): void;
  result: Promise<MediaPart>;
}

function base64(bytes: Uint8Array): string {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(text);
}

/** Records up to 15 s. The engine's MIME types carry codec parameters, which the model does not take. */
export async function startRecording(): Promise<Recording> {
  const stream = await navigator.mediaDevices.getUserMedia({ audio: true });
  const recorder = new MediaRecorder(stream);
  const chunks: Blob[] = [];
  recorder.addEventListener('dataavailable', (event) => chunks.push(event.data));
  const result = new Promise<MediaPart>((resolve, reject) => {
    recorder.addEventListener('stop', () => {
      stream.getTracks().forEach((track) => track.stop());
      const mimeType = (recorder.mimeType || 'audio/mp4').split(';')[0]!.trim();
      new Blob(chunks, { type: mimeType }).arrayBuffer().then(
        (buffer) => resolve({ inlineData: { mimeType, data: base64(new Uint8Array(buffer)) } }),
        reject,
      );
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

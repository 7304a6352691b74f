// Speech and transcription on the learner's OpenAI-compatible service: /audio/speech renders
// text with a voice, /audio/transcriptions turns a recording into text.
import { ModelServiceError, fieldOf } from '../modelErrors';
import type { ServiceEndpoint } from './serviceEndpoint';
import type { ServiceNames } from './serviceNames';

export type ServiceVoice = 'female' | 'male';

export interface ServiceAudio {
  /** The text spoken with the voice the learner named for it, as WAV audio. */
  speak(text: string, voice: ServiceVoice, signal?: AbortSignal): Promise<Blob>;
  /** What the recording says, word for word. `language` is a two-letter code ("th") when known. */
  transcribe(recording: Blob, options?: { language?: string; signal?: AbortSignal }): Promise<string>;
}

/**
 * A multipart form with text fields and one file, written out here: the web view cannot read a
 * Blob back out of a FormData ("Unable to read form data blob"), so the host would get no body.
 */
async function multipartForm(fields: Record<string, string>, file: { field: string; name: string; blob: Blob }): Promise<{ body: Uint8Array<ArrayBuffer>; type: string }> {
  const boundary = `----orvana-${crypto.randomUUID()}`;
  const encoder = new TextEncoder();
  const parts: Uint8Array[] = [];
  for (const [name, value] of Object.entries(fields)) {
    parts.push(encoder.encode(`--${boundary}\r\nContent-Disposition: form-data; name="${name}"\r\n\r\n${value}\r\n`));
  }
  parts.push(
    encoder.encode(`--${boundary}\r\nContent-Disposition: form-data; name="${file.field}"; filename="${file.name}"\r\nContent-Type: ${file.blob.type || 'application/octet-stream'}\r\n\r\n`),
    new Uint8Array(await file.blob.arrayBuffer()),
    encoder.encode(`\r\n--${boundary}--\r\n`),
  );
  const body = new Uint8Array(parts.reduce((total, part) => total + part.length, 0));
  parts.reduce((at, part) => (body.set(part, at), at + part.length), 0);
  return { body, type: `multipart/form-data; boundary=${boundary}` };
}

/** A file name whose extension tells the service the recording's format. */
function recordingName(type: string): string {
  const subtype = (type.split(';')[0]!.split('/')[1] ?? '').trim().replace(/^x-/, '');
  const extension = ({ mpeg: 'mp3', wave: 'wav', '': 'webm' } as Record<string, string>)[subtype] ?? subtype;
  return `recording.${extension}`;
}

export function createServiceAudio(endpoint: ServiceEndpoint, names: () => ServiceNames): ServiceAudio {
  return {
    async speak(text, voice, signal) {
      const { speechModel, femaleVoice, maleVoice } = names();
      const voiceName = voice === 'female' ? femaleVoice : maleVoice;
      const body = { model: speechModel, input: text, response_format: 'wav', ...(voiceName ? { voice: voiceName } : {}) };
      const response = await endpoint.post('/audio/speech', JSON.stringify(body), {
        accept: 'audio/wav',
        contentType: 'application/json',
        signal,
        model: speechModel,
      });
      const audio = await response.arrayBuffer();
      if (audio.byteLength === 0) throw new ModelServiceError('The speech service answered with no audio.', 'request');
      return new Blob([audio], { type: 'audio/wav' });
    },

    async transcribe(recording, { language, signal } = {}) {
      const { transcriptionModel } = names();
      const fields = { model: transcriptionModel, response_format: 'json', ...(language ? { language } : {}) };
      const form = await multipartForm(fields, { field: 'file', name: recordingName(recording.type), blob: recording });
      const response = await endpoint.post('/audio/transcriptions', form.body, {
        accept: 'application/json',
        contentType: form.type,
        signal,
        model: transcriptionModel,
      });
      const text = fieldOf(await response.json().catch(() => null), 'text');
      if (typeof text !== 'string') throw new ModelServiceError('The transcription service answered without a transcript.', 'request');
      return text.trim();
    },
  };
}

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
      const form = new FormData();
      form.append('file', recording, recordingName(recording.type));
      form.append('model', transcriptionModel);
      form.append('response_format', 'json');
      if (language) form.append('language', language);
      const response = await endpoint.post('/audio/transcriptions', form, { accept: 'application/json', signal, model: transcriptionModel });
      const text = fieldOf(await response.json().catch(() => null), 'text');
      if (typeof text !== 'string') throw new ModelServiceError('The transcription service answered without a transcript.', 'request');
      return text.trim();
    },
  };
}

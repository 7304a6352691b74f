// What a learner said: transcribed by the learner's own service, or heard by Orvana's cloud
// model, which takes recordings as they are.
import { ModelNotConfiguredError, thinkingConfig, userTurn, type MediaPart, type ModelCapabilities, type ModelClient, type ServiceAudio } from '../../assistant';
import { bytesToBase64 } from '../../utils/desktopShell';

/**
 * A spoken answer as the model gets it. A recording keeps tone and pronunciation, so the model
 * can score them; a transcript keeps only the words, so an analysis of it scores neither.
 */
export type SpokenAnswer = { kind: 'recording'; media: MediaPart } | { kind: 'transcript'; text: string };

export interface Transcription {
  /** Word for word what the recording says (voice typing). `language` is a two-letter code. */
  transcribe(recording: Blob, options?: { language?: string; signal?: AbortSignal }): Promise<string>;
  /** The recording as the model should get it for scoring a spoken answer. */
  spokenAnswer(recording: Blob, options?: { language?: string; signal?: AbortSignal }): Promise<SpokenAnswer>;
}

export interface TranscriptionOptions {
  capabilities: () => ModelCapabilities;
  model: ModelClient;
  service: ServiceAudio;
}

const VERBATIM_PROMPT = 'Transcribe this recording verbatim, in the language spoken. Answer with the transcript only.';

/** The recording inline, its type without codec parameters, which the model does not take. */
async function inlineRecording(recording: Blob): Promise<MediaPart> {
  const mimeType = (recording.type || 'audio/webm').split(';')[0]!.trim();
  return { inlineData: { mimeType, data: bytesToBase64(new Uint8Array(await recording.arrayBuffer())) } };
}

export function createTranscription({ capabilities, model, service }: TranscriptionOptions): Transcription {
  /** Whether the cloud model hears the recording itself; throws when nothing can. */
  function cloudHears(): boolean {
    const { source, transcription } = capabilities();
    if (!transcription) throw new ModelNotConfiguredError();
    return source === 'cloud';
  }

  async function transcribe(recording: Blob, options: { language?: string; signal?: AbortSignal } = {}): Promise<string> {
    if (!cloudHears()) return service.transcribe(recording, options);
    const request = { contents: userTurn(VERBATIM_PROMPT, [await inlineRecording(recording)]), generationConfig: { temperature: 0, thinkingConfig: thinkingConfig('LOW') } };
    return (await model.generateText(request, { signal: options.signal })).trim();
  }

  return {
    transcribe,
    async spokenAnswer(recording, options) {
      if (cloudHears()) return { kind: 'recording', media: await inlineRecording(recording) };
      return { kind: 'transcript', text: await service.transcribe(recording, options) };
    },
  };
}

// Spoken Thai rendered by the cloud's speech functions: each call returns an address to play.
import { errorCode, type CloudFunctions } from '../../cloud';

export type Voice = 'female' | 'male';
export type StorageType = 'speeches' | 'stories';

export interface DialogueInput {
  text: string;
  voice: Voice;
}

export const TEXT_REQUIRED = 'Text is required to generate speech audio.';
const SPEECH_TIMEOUT_MS = 120_000;
/** Waits before the second and the third attempt. */
const RETRY_DELAYS_MS = [1000, 2000] as const;
/**
 * Failures another attempt cannot mend: the caller's sign-in or input, or a back end without the
 * functions (the local one answers "unimplemented" at once).
 */
const FINAL_KINDS = ['unauthenticated', 'invalid-argument', 'unimplemented'] as const;

export interface SpeechAudio {
  generateSpeechAudio(text: string, voice?: Voice): Promise<string>;
  generateSpeechAudioPersistent(text: string, voice: Voice, storageId: string, storageType: StorageType): Promise<string>;
  generateDialogueAudio(inputs: readonly DialogueInput[]): Promise<string>;
}

export interface SpeechAudioOptions {
  functions: () => Promise<CloudFunctions>;
  wait?: (ms: number) => Promise<void>;
}

function isFinal(error: unknown): boolean {
  const code = errorCode(error);
  const message = error instanceof Error ? error.message : String(error);
  return FINAL_KINDS.some((kind) => code === kind || code.endsWith(`/${kind}`) || message.includes(kind));
}

/** The trimmed text, or a failure before anything is sent. */
function requireText(text: unknown): string {
  const trimmed = typeof text === 'string' ? text.trim() : '';
  if (!trimmed) throw new Error(TEXT_REQUIRED);
  return trimmed;
}

const sleep = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

export function createSpeechAudio({ functions, wait = sleep }: SpeechAudioOptions): SpeechAudio {
  async function call(name: string, data: Record<string, unknown>, timeoutMs?: number): Promise<string> {
    const cloud = await functions();
    for (let attempt = 0; ; attempt++) {
      try {
        const reply = await cloud.call<{ storagePath?: unknown }>(name, data, timeoutMs === undefined ? {} : { timeoutMs });
        if (typeof reply?.storagePath !== 'string' || !reply.storagePath) throw new Error(`${name} returned no audio address.`);
        return reply.storagePath;
      } catch (error) {
        const delay = RETRY_DELAYS_MS[attempt];
        if (delay !== undefined && !isFinal(error)) {
          console.warn(`Audio generation failed, retrying in ${delay}ms...`);
          await wait(delay);
          continue;
        }
        if (!isFinal(error)) console.error(`[Speech] ${name} failed`, error);
        throw error;
      }
    }
  }

  return {
    async generateSpeechAudio(text, voice = 'female') {
      return call('generateSpeechAudio', { text: requireText(text), voice }, SPEECH_TIMEOUT_MS);
    },
    async generateSpeechAudioPersistent(text, voice, storageId, storageType) {
      return call('generateSpeechAudio', { text: requireText(text), voice, storageId, storageType }, SPEECH_TIMEOUT_MS);
    },
    async generateDialogueAudio(inputs) {
      if (inputs.length === 0) throw new Error(TEXT_REQUIRED);
      return call('generateDialogueAudio', { inputs: inputs.map(({ text, voice }) => ({ text: requireText(text), voice })) });
    },
  };
}

// Spoken Thai, rendered by the cloud's speech functions or by the learner's own speech service;
// each call returns an address to play.
import { isRetryableFailure, ModelServiceError, type ServiceAudio } from '../../assistant';
import { errorCode, type CloudFunctions } from '../../cloud';
import { joinDialogue } from './dialogueJoin';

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
  /** The learner's speech service while it renders speech, else null (the cloud's functions do). */
  service: () => ServiceAudio | null;
  wait?: (ms: number) => Promise<void>;
  /** Makes a playable address of rendered audio. */
  toAddress?: (audio: Blob) => string;
}

function isFinal(error: unknown): boolean {
  // The learner's service fails with HTTP statuses, which the model client's rule judges.
  if (error instanceof ModelServiceError) return !isRetryableFailure(error);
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

export function createSpeechAudio({ functions, service, wait = sleep, toAddress = (audio) => URL.createObjectURL(audio) }: SpeechAudioOptions): SpeechAudio {
  /** Runs `render` up to three times; each attempt on the learner's service has the time limit. */
  async function withRetries(name: string, render: () => Promise<string>): Promise<string> {
    for (let attempt = 0; ; attempt++) {
      try {
        return await render();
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

  async function callFunction(name: string, data: Record<string, unknown>, timeoutMs?: number): Promise<string> {
    const cloud = await functions();
    return withRetries(name, async () => {
      const reply = await cloud.call<{ storagePath?: unknown }>(name, data, timeoutMs === undefined ? {} : { timeoutMs });
      if (typeof reply?.storagePath !== 'string' || !reply.storagePath) throw new Error(`${name} returned no audio address.`);
      return reply.storagePath;
    });
  }

  function renderLine(audio: ServiceAudio, text: string, voice: Voice): Promise<Blob> {
    return audio.speak(text, voice, AbortSignal.timeout(SPEECH_TIMEOUT_MS));
  }

  async function speech(text: string, voice: Voice, stored: Record<string, unknown>): Promise<string> {
    const checked = requireText(text);
    const audio = service();
    // The learner's service keeps nothing: stored speech is rendered afresh.
    if (audio) return withRetries('speech', async () => toAddress(await renderLine(audio, checked, voice)));
    return callFunction('generateSpeechAudio', { text: checked, voice, ...stored }, SPEECH_TIMEOUT_MS);
  }

  return {
    generateSpeechAudio: (text, voice = 'female') => speech(text, voice, {}),
    generateSpeechAudioPersistent: (text, voice, storageId, storageType) => speech(text, voice, { storageId, storageType }),
    async generateDialogueAudio(inputs) {
      if (inputs.length === 0) throw new Error(TEXT_REQUIRED);
      const checked = inputs.map(({ text, voice }) => ({ text: requireText(text), voice }));
      const audio = service();
      if (!audio) return callFunction('generateDialogueAudio', { inputs: checked });
      return withRetries('dialogue', async () => {
        const lines = await Promise.all(checked.map(async ({ text, voice }) => (await renderLine(audio, text, voice)).arrayBuffer()));
        const joined = joinDialogue(lines);
        return toAddress(new Blob([joined.buffer as ArrayBuffer], { type: 'audio/wav' }));
      });
    },
  };
}

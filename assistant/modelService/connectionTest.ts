// "Test connection": one small real request for each thing the service is meant to do, each
// timed, so the learner sees what answered and how fast.
import { ModelServiceError, errorMessage, type ModelServiceFailure } from '../modelErrors';
import { userTurn, type ResponseSchema } from '../modelRequest';
import { MODELS } from '../models';
import type { TransportRequest } from '../modelTransport';
import type { ModelService } from './modelService';
import { modelNameFor } from './serviceNames';
import { encodeWav } from './wav';

export const PROBES = ['chat', 'json', 'speech', 'transcription'] as const;
export type Probe = (typeof PROBES)[number];

export type ProbeResult =
  | { probe: Probe; outcome: 'answered'; model: string; latencyMs: number }
  /** `failure` "answer": the service answered, but not with what was asked for. */
  | { probe: Probe; outcome: 'failed'; model: string; failure: ModelServiceFailure | 'answer'; message: string }
  /** No model is named for it, so the service is not meant to offer it. */
  | { probe: Probe; outcome: 'not-set-up' };

export const PROBE_LIMIT_MS = 30_000;

const READY_SCHEMA: ResponseSchema = { type: 'object', properties: { ready: { type: 'boolean' } }, required: ['ready'] };

function probeRequest(prompt: string, json: boolean): TransportRequest {
  return {
    modelKey: 'FLASH',
    modelId: MODELS.FLASH,
    contents: userTurn(prompt),
    ...(json ? { generationConfig: { responseMimeType: 'application/json', responseSchema: READY_SCHEMA } } : {}),
  };
}

/** Half a second of silence, the shortest clip every transcription service takes. */
function silence(): Blob {
  const wav = encodeWav({ sampleRate: 16_000, samples: new Float32Array(8_000) });
  return new Blob([wav.buffer as ArrayBuffer], { type: 'audio/wav' });
}

class WrongAnswer extends Error {}

export interface ConnectionTestOptions {
  limitMs?: number;
  /** Receives each result as it comes. */
  onResult?: (result: ProbeResult) => void;
}

/** Runs the probes one after another (a local server answers one at a time anyway). */
export async function testConnection(service: ModelService, { limitMs = PROBE_LIMIT_MS, onResult }: ConnectionTestOptions = {}): Promise<ProbeResult[]> {
  const { names } = service.getState();
  const chatModel = modelNameFor(names, 'FLASH');
  const probes: Record<Probe, { model: string; run: (signal: AbortSignal) => Promise<void> }> = {
    chat: {
      model: chatModel,
      run: async (signal) => {
        (await service.transport.generate(probeRequest('Reply with one word: ready', false), signal)).text();
      },
    },
    json: {
      model: chatModel,
      run: async (signal) => {
        const answer = (await service.transport.generate(probeRequest('Is the service ready? Answer {"ready": true}.', true), signal)).text();
        let parsed: unknown;
        try {
          parsed = JSON.parse(answer);
        } catch {
          throw new WrongAnswer(`The answer was not JSON: ${answer.slice(0, 80)}`);
        }
        if (typeof parsed !== 'object' || parsed === null) throw new WrongAnswer('The answer was not a JSON object.');
      },
    },
    speech: {
      model: names.speechModel,
      run: async (signal) => void (await service.audio.speak('สวัสดีครับ', 'female', signal)),
    },
    transcription: {
      model: names.transcriptionModel,
      run: async (signal) => void (await service.audio.transcribe(silence(), { language: 'th', signal })),
    },
  };

  const results: ProbeResult[] = [];
  for (const probe of PROBES) {
    const { model, run } = probes[probe];
    let result: ProbeResult;
    if (!model) {
      result = { probe, outcome: 'not-set-up' };
    } else {
      const started = performance.now();
      const limit = AbortSignal.timeout(limitMs);
      try {
        await run(limit);
        result = { probe, outcome: 'answered', model, latencyMs: Math.round(performance.now() - started) };
      } catch (error) {
        result = { probe, outcome: 'failed', model, ...failureOf(error, limit.aborted) };
      }
    }
    results.push(result);
    onResult?.(result);
  }
  return results;
}

function failureOf(error: unknown, timedOut: boolean): { failure: ModelServiceFailure | 'answer'; message: string } {
  if (timedOut) return { failure: 'timeout', message: 'The model service did not answer in time.' };
  if (error instanceof ModelServiceError) return { failure: error.failure, message: error.message };
  if (error instanceof WrongAnswer) return { failure: 'answer', message: error.message };
  return { failure: 'request', message: errorMessage(error) };
}

import type { ModelAnswer, ModelStream } from '../modelRequest';
import { createModelClient, type ModelClient } from '../modelClient';
import type { ModelTransport, TransportRequest } from '../modelTransport';

/** One scripted reply of the model, used by one call. */
export interface ScriptedReply {
  /** The call itself fails with this. */
  error?: unknown;
  /** The whole answer's text; by default the streamed pieces joined. */
  text?: string;
  /** Streamed pieces; by default the whole text as one piece. */
  pieces?: readonly string[];
  /** The stream fails with this after its pieces (and so does the final answer). */
  streamError?: unknown;
  /** The service blocked the answer: reading its text fails. */
  blockReason?: string;
}

export function scriptedAnswer(text: string, blockReason?: string): ModelAnswer {
  if (blockReason === undefined) return { text: () => text };
  return {
    text: () => {
      throw new Error(`Text not available. Response was blocked due to ${blockReason}`);
    },
    promptFeedback: { blockReason },
  };
}

function scriptedStream(reply: ScriptedReply): ModelStream {
  const pieces = reply.pieces ?? [reply.text ?? ''];
  const final = scriptedAnswer(reply.text ?? pieces.join(''), reply.blockReason);
  async function* stream(): AsyncGenerator<ModelAnswer> {
    for (const piece of pieces) yield scriptedAnswer(piece, reply.blockReason);
    if (reply.streamError !== undefined) throw reply.streamError;
  }
  const response = reply.streamError !== undefined ? Promise.reject(reply.streamError) : Promise.resolve(final);
  return { stream: stream(), response };
}

export interface ScriptedModel {
  /** A model client whose transport is the script. */
  readonly client: ModelClient;
  /** Every request the client sent, in order. */
  readonly requests: TransportRequest[];
  /** Replies not used yet. */
  remaining(): number;
}

/** A model client answering its calls from `replies`, in order. */
export function createScriptedModel(replies: readonly ScriptedReply[]): ScriptedModel {
  const queue = [...replies];
  const requests: TransportRequest[] = [];

  function next(request: TransportRequest): ScriptedReply {
    requests.push(request);
    const reply = queue.shift();
    if (!reply) throw new Error(`No scripted reply left for call ${requests.length}`);
    return reply;
  }

  const transport: ModelTransport = {
    async generate(request) {
      const reply = next(request);
      if (reply.error !== undefined) throw reply.error;
      return scriptedAnswer(reply.text ?? (reply.pieces ?? []).join(''), reply.blockReason);
    },
    async generateStream(request) {
      const reply = next(request);
      if (reply.error !== undefined) throw reply.error;
      return scriptedStream(reply);
    },
  };

  return { client: createModelClient(() => transport), requests, remaining: () => queue.length };
}

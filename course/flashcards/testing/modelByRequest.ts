// A model that answers by what is asked: metadata JSON for a schema request, a note otherwise.
import type { ModelAnswer, TransportRequest } from '../../../assistant';

export function scriptedAnswerFor(request: TransportRequest): ModelAnswer {
  if (request.generationConfig?.responseSchema) return { text: () => JSON.stringify({ tone: 'mid', register: 'Formal', badges: ['polite'] }) };
  const last = request.contents.at(-1)!.parts.at(-1) as { text: string };
  const text = request.contents.length > 1 || !last.text.startsWith('Write a Deep Explain') ? `Answer to: ${last.text.slice(-12)}` : 'A **note** on เกรงใจ.';
  return { text: () => text };
}

import { describe, expect, it, vi } from 'vitest';
import { createModelClient, NO_MODEL_TRANSPORT, type ModelTransport, type TransportRequest } from '../../assistant';
import { createRomanizationAnnotator } from './romanizationAnnotations';

const inputsOf = (request: TransportRequest): string[] => {
  const prompt = (request.contents[0]!.parts.at(-1) as { text: string }).text;
  return JSON.parse(prompt.slice(prompt.lastIndexOf('\n') + 1)) as string[];
};

/** A model that echoes every input with made-up aids, except what `answer` changes. */
function echoModel(answer: (inputs: string[]) => unknown = (inputs) => inputs.map((r) => ({ romanization: r, zhuyin: `z:${r}`, hanzi: `h:${r}` }))) {
  const requests: TransportRequest[] = [];
  const transport: ModelTransport = {
    async generate(request) {
      requests.push(request);
      const text = JSON.stringify(answer(inputsOf(request)));
      return { text: () => text };
    },
    generateStream: () => Promise.reject(new Error('not used')),
  };
  return { requests, transport, client: createModelClient(() => transport) };
}

describe('annotateRomanizations', () => {
  it('asks in batches of 40, in parallel, and answers the same romanizations from the cache', async () => {
    const model = echoModel();
    const annotate = createRomanizationAnnotator(model.client);
    const inputs = Array.from({ length: 85 }, (_, i) => `kham-${i}`);
    const first = await annotate([...inputs, ' kham-3 ', '', '   ']);
    expect(model.requests.map((request) => inputsOf(request).length)).toEqual([40, 40, 5]);
    expect(first.size).toBe(85);
    expect(first.get('kham-84')).toEqual({ romanization: 'kham-84', zhuyin: 'z:kham-84', hanzi: 'h:kham-84' });

    const second = await annotate(inputs);
    expect(model.requests).toHaveLength(3);
    expect(second).toEqual(first);
  });

  it('asks the fast model with low thinking for a JSON list', async () => {
    const model = echoModel();
    await createRomanizationAnnotator(model.client)(['sà-wàt-dii']);
    const [request] = model.requests;
    expect(request!.modelId).toBe('gemini-3.8-flash');
    expect(request!.generationConfig).toMatchObject({ responseMimeType: 'application/json', thinkingConfig: { thinkingLevel: 'low' } });
    expect(request!.generationConfig!.responseSchema!.items!.required).toEqual(['romanization', 'zhuyin', 'hanzi']);
  });

  it('fills what an answer lacks with the romanization, matching answers by their echo', async () => {
    const model = echoModel(() => [
      { romanization: 'náam', zhuyin: 'ㄋㄚㄇˊ' },
      { romanization: 'something else', zhuyin: 'x', hanzi: 'y' },
    ]);
    const aids = await createRomanizationAnnotator(model.client)(['fai', 'náam']);
    expect(aids.get('náam')).toEqual({ romanization: 'náam', zhuyin: 'ㄋㄚㄇˊ', hanzi: 'náam' });
    expect(aids.get('fai')).toEqual({ romanization: 'fai', zhuyin: 'fai', hanzi: 'fai' });
  });

  it('falls back to the romanization when a batch fails, and asks again next time', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const model = echoModel();
    let transport = NO_MODEL_TRANSPORT;
    const annotate = createRomanizationAnnotator(createModelClient(() => transport));
    // No model configured: one attempt, no retry.
    expect(await annotate(['mâi'])).toEqual(new Map([['mâi', { romanization: 'mâi', zhuyin: 'mâi', hanzi: 'mâi' }]]));
    expect(warn).toHaveBeenCalledWith('[ChinesePhoneticService] Falling back to romanization after annotation failure:', expect.objectContaining({ code: 'unimplemented' }));

    transport = model.transport;
    expect((await annotate(['mâi'])).get('mâi')!.zhuyin).toBe('z:mâi');
    expect(model.requests).toHaveLength(1);
  });
});

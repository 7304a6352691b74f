// "Test connection" against the stub service over real HTTP.
import { afterEach, describe, expect, it } from 'vitest';
import { STUB_NAMES, serviceOnStub } from '../testing/serviceOnStub';
import { startStubModelService, type StubModelService } from '../testing/stubModelService';
import { testConnection, type ProbeResult } from './connectionTest';

let stub: StubModelService;
afterEach(() => stub.close());

const outcomes = (results: ProbeResult[]) => results.map((result) => [result.probe, result.outcome]);

describe('testConnection', () => {
  it('makes one small request per capability and times each', async () => {
    stub = await startStubModelService({ key: 'sk-1' });
    const service = await serviceOnStub(stub, { key: 'sk-1' });
    const seen: ProbeResult[] = [];
    const results = await testConnection(service, { onResult: (result) => seen.push(result) });
    expect(outcomes(results)).toEqual([
      ['chat', 'answered'],
      ['json', 'answered'],
      ['speech', 'answered'],
      ['transcription', 'answered'],
    ]);
    expect(seen).toEqual(results);
    for (const result of results) expect(result).toMatchObject({ model: expect.any(String), latencyMs: expect.any(Number) });
    expect(stub.requests.map((request) => request.path)).toEqual(['/v1/chat/completions', '/v1/chat/completions', '/v1/audio/speech', '/v1/audio/transcriptions']);
    expect(stub.requests[2]!.body).toEqual({ model: 'voice-model', input: 'สวัสดีครับ', voice: 'nova', response_format: 'wav' });
    expect(stub.requests[3]!.body).toEqual({
      model: 'ears-model',
      response_format: 'json',
      language: 'th',
      file: { name: 'recording.wav', type: 'audio/wav', size: 16_044 },
    });
  });

  it('counts JSON output that came through the fallback, and skips what has no model', async () => {
    stub = await startStubModelService({ refuseJsonSchema: true });
    const service = await serviceOnStub(stub, { names: { ...STUB_NAMES, speechModel: '', transcriptionModel: '' } });
    expect(outcomes(await testConnection(service))).toEqual([
      ['chat', 'answered'],
      ['json', 'answered'],
      ['speech', 'not-set-up'],
      ['transcription', 'not-set-up'],
    ]);
  });

  it('tells each failure apart: a refused key, an unknown model, a service that does not answer', async () => {
    stub = await startStubModelService({ key: 'sk-right', models: ['main-model', 'voice-model'] });
    const service = await serviceOnStub(stub, { key: 'sk-wrong' });
    expect((await testConnection(service)).map((result) => (result.outcome === 'failed' ? result.failure : result.outcome))).toEqual([
      'key',
      'key',
      'key',
      'key',
    ]);

    await service.save({ base: stub.base, names: STUB_NAMES, key: 'sk-right' });
    stub.reply({ stall: true });
    const results = await testConnection(service, { limitMs: 100 });
    expect(results.map((result) => (result.outcome === 'failed' ? [result.failure, result.message] : result.outcome))).toEqual([
      ['timeout', 'The model service did not answer in time.'],
      'answered',
      'answered',
      ['model', 'The model service does not know the model ears-model.'],
    ]);
  });
});

import { afterEach, describe, expect, it, vi } from 'vitest';
import { createModelClient, NO_MODEL_TRANSPORT } from '../../assistant';
import { createScriptedModel, type ScriptedReply } from '../../assistant/testing/scriptedTransport';
import { createProfileAssistant } from './profileAssistant';

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

/** The assistant on a model answering from the script, and the requests it received. */
function scripted(replies: readonly ScriptedReply[]) {
  const model = createScriptedModel(replies);
  return { ...createProfileAssistant(model.client), requests: model.requests };
}

describe('the profile editor’s model questions', () => {
  it('keeps well-formed follow-up questions and drops broken ones', async () => {
    const assistant = scripted([
      {
        text: JSON.stringify({
          needsFollowUp: true,
          questions: [
            { id: 'people', question: 'Who do you speak Thai with?', type: 'chips', options: ['My partner', 'Colleagues', 7, 'Market sellers', 'Neighbours'] },
            { id: 'location', question: 'Where do you live?', type: 'short_text', options: [] },
            { id: 'broken', type: 'chips' },
            { id: 'living', question: 'Chips without options?', type: 'chips', options: [] },
          ],
        }),
      },
    ]);
    expect(await assistant.followUpQuestions('I moved here last year.', 'English')).toEqual([
      { id: 'people', question: 'Who do you speak Thai with?', type: 'chips', options: ['My partner', 'Colleagues', 'Market sellers', 'Neighbours'] },
      { id: 'location', question: 'Where do you live?', type: 'short_text', options: [] },
      { id: 'living', question: 'Chips without options?', type: 'short_text', options: [] },
    ]);
    expect(assistant.requests[0]!.generationConfig).toMatchObject({ responseMimeType: 'application/json', thinkingConfig: { thinkingLevel: 'low' } });
  });

  it('treats enough coverage and an unreadable answer alike: no questions', async () => {
    expect(await scripted([{ text: '{"needsFollowUp": false, "questions": []}' }]).followUpQuestions('…', 'English')).toEqual([]);
    vi.useFakeTimers();
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const unreadable = scripted(Array.from({ length: 4 }, () => ({ text: 'not json at all' }))).followUpQuestions('…', 'English');
    await vi.runAllTimersAsync();
    expect(await unreadable).toEqual([]);
  });

  it('uses the paragraph from JSON, or the answer itself when it is not JSON', async () => {
    const assistant = scripted([{ text: '{"context": " I live in Chiang Mai with my partner. "}' }, { text: 'I teach English in Khon Kaen.' }]);
    expect(await assistant.synthesizeContext('Chiang Mai', [{ question: 'Who?', answer: 'partner' }])).toBe('I live in Chiang Mai with my partner.');
    expect(await assistant.synthesizeContext('Khon Kaen', [])).toBe('I teach English in Khon Kaen.');
  });

  it('spells names in Thai and fails clearly on an unusable answer', async () => {
    const assistant = scripted([{ text: '{"firstNameThai": "อานา", "lastNameThai": "ซิลวา"}' }, { text: '{"firstNameThai": 3}' }]);
    expect(await assistant.thaiNames('Ana', 'Silva')).toEqual({ firstNameThai: 'อานา', lastNameThai: 'ซิลวา' });
    await expect(assistant.thaiNames('Ana', 'Silva')).rejects.toThrow('Failed to parse translation result');
  });

  it('fails at once, once, when no model service is configured', async () => {
    await expect(createProfileAssistant(createModelClient(() => NO_MODEL_TRANSPORT)).thaiNames('Ana', '')).rejects.toMatchObject({ code: 'unimplemented' });
  });
});

import { afterEach, describe, expect, it, vi } from 'vitest';
import { useScriptedModel, type ScriptedModel } from '../../assistant/testing/scriptedTransport';
import { followUpQuestions, synthesizeContext, thaiNames } from './profileAssistant';

let model: ScriptedModel | null = null;
afterEach(() => {
  model?.restore();
  model = null;
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('the profile editor’s model questions', () => {
  it('keeps well-formed follow-up questions and drops broken ones', async () => {
    model = useScriptedModel([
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
    expect(await followUpQuestions('I moved here last year.', 'English')).toEqual([
      { id: 'people', question: 'Who do you speak Thai with?', type: 'chips', options: ['My partner', 'Colleagues', 'Market sellers', 'Neighbours'] },
      { id: 'location', question: 'Where do you live?', type: 'short_text', options: [] },
      { id: 'living', question: 'Chips without options?', type: 'short_text', options: [] },
    ]);
    expect(model.requests[0]!.generationConfig).toMatchObject({ responseMimeType: 'application/json', thinkingConfig: { thinkingLevel: 'low' } });
  });

  it('treats enough coverage and an unreadable answer alike: no questions', async () => {
    model = useScriptedModel([{ text: '{"needsFollowUp": false, "questions": []}' }]);
    expect(await followUpQuestions('…', 'English')).toEqual([]);
    model.restore();
    vi.useFakeTimers();
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    model = useScriptedModel(Array.from({ length: 4 }, () => ({ text: 'not json at all' })));
    const unreadable = followUpQuestions('…', 'English');
    await vi.runAllTimersAsync();
    expect(await unreadable).toEqual([]);
  });

  it('uses the paragraph from JSON, or the answer itself when it is not JSON', async () => {
    model = useScriptedModel([{ text: '{"context": " I live in Chiang Mai with my partner. "}' }, { text: 'I teach English in Khon Kaen.' }]);
    expect(await synthesizeContext('Chiang Mai', [{ question: 'Who?', answer: 'partner' }])).toBe('I live in Chiang Mai with my partner.');
    expect(await synthesizeContext('Khon Kaen', [])).toBe('I teach English in Khon Kaen.');
  });

  it('spells names in Thai and fails clearly on an unusable answer', async () => {
    model = useScriptedModel([{ text: '{"firstNameThai": "อานา", "lastNameThai": "ซิลวา"}' }, { text: '{"firstNameThai": 3}' }]);
    expect(await thaiNames('Ana', 'Silva')).toEqual({ firstNameThai: 'อานา', lastNameThai: 'ซิลวา' });
    await expect(thaiNames('Ana', 'Silva')).rejects.toThrow('Failed to parse translation result');
  });

  it('fails at once, once, when no model service is configured', async () => {
    await expect(thaiNames('Ana', '')).rejects.toMatchObject({ code: 'unimplemented' });
  });
});

import { describe, expect, it } from 'vitest';
import { extractText } from './answerText';
import { ModelParseError } from './modelErrors';
import { parseJsonAnswer } from './parseJsonAnswer';
import { parsePartialRecord } from './partialJson';
import { scriptedAnswer } from './testing/scriptedTransport';

describe('extractText', () => {
  it('gives the text of an answer', () => {
    expect(extractText(scriptedAnswer('สวัสดี'))).toBe('สวัสดี');
  });

  it.each([
    ['an empty answer', scriptedAnswer(''), 'Empty response from AI model'],
    ['a blocked answer', scriptedAnswer('', 'SAFETY'), 'Failed to extract response: Text not available. Response was blocked due to SAFETY'],
  ])('refuses %s', (_, answer, message) => {
    expect(() => extractText(answer)).toThrow(message);
  });
});

describe('parseJsonAnswer', () => {
  it('parses the text without waiting for the final answer', async () => {
    const neverArrives = new Promise<never>(() => undefined);
    await expect(parseJsonAnswer('{"a": 1}', neverArrives, 'story')).resolves.toEqual({ a: 1 });
  });

  it('falls back to the final answer when the text does not parse', async () => {
    await expect(parseJsonAnswer('{"a": 1', Promise.resolve(scriptedAnswer('{"a": 1}')), 'story')).resolves.toEqual({ a: 1 });
  });

  it('fails with a "parse-failed" error carrying the second reason when neither parses', async () => {
    const error = await parseJsonAnswer('{"a": 1', scriptedAnswer('not json'), 'story').catch((caught: unknown) => caught);
    expect(error).toBeInstanceOf(ModelParseError);
    expect(error).toMatchObject({ code: 'parse-failed' });
    expect((error as Error).message).toMatch(/^Failed to parse story JSON: Unexpected token/);
  });

  it('names an unreadable final answer as the reason', async () => {
    await expect(parseJsonAnswer('', scriptedAnswer(''), 'quiz')).rejects.toThrow(
      'Failed to parse quiz JSON: Empty response from AI model',
    );
  });
});

describe('parsePartialRecord', () => {
  it.each([
    ['an unterminated string', '{"title": "ตลา', { title: 'ตลา' }],
    ['an unterminated array', '{"lines": ["a", "b', { lines: ['a', 'b'] }],
    ['a dangling key', '{"a": "x", "b":', { a: 'x' }],
    ['a number still arriving (left out)', '{"a": "x", "n": 12', { a: 'x' }],
    ['a complete record', '{"a": 1}', { a: 1 }],
  ])('reads %s', (_, text, expected) => {
    expect(parsePartialRecord(text)).toEqual(expected);
  });

  it.each([
    ['nothing yet', '  '],
    ['text that is not JSON', 'Sure! Here is'],
    ['an array', '[1, 2'],
    ['a bare string', '"abc'],
  ])('gives null for %s', (_, text) => {
    expect(parsePartialRecord(text)).toBeNull();
  });
});

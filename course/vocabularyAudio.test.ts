import { describe, expect, it } from 'vitest';
import { vocabularyAudioId, vocabularyAudioUrl } from './vocabularyAudio';

describe('vocabularyAudioId', () => {
  it.each([
    ['a Thai word', 'กา', 'vocab-e01-e32'],
    ['blanks around the text', '  กา\n', 'vocab-e01-e32'],
    ['runs of whitespace inside', 'ผม \t ชอบ', 'vocab-e1c-e21-20-e0a-e2d-e1a'],
    ['one space inside', 'ผม ชอบ', 'vocab-e1c-e21-20-e0a-e2d-e1a'],
    ['a code point above U+FFFF as one group', 'กา😀', 'vocab-e01-e32-1f600'],
    ['decomposed text normalised first', 'e\u0301', 'vocab-e9'],
  ])('%s', (_name, text, id) => {
    expect(vocabularyAudioId(text)).toBe(id);
  });

  it.each(['', '   ', '\n\t'])('refuses blank text %j', (text) => {
    expect(() => vocabularyAudioId(text)).toThrow('Cannot build vocabulary audio id for empty text.');
  });
});

describe('vocabularyAudioUrl', () => {
  it("is the object's download address in the configured bucket", () => {
    expect(vocabularyAudioUrl(' กา ', 'orvana-audio')).toBe(
      'https://firebasestorage.googleapis.com/v0/b/orvana-audio/o/audio%2Fvocabulary%2Fwords%2Fvocab-e01-e32.opus?alt=media',
    );
  });

  it('is empty without a bucket (the test build configures none)', () => {
    expect(vocabularyAudioUrl('กา')).toBe('');
    expect(vocabularyAudioUrl('กา', '')).toBe('');
  });
});

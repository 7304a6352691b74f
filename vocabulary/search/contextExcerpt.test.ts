import { describe, expect, it } from 'vitest';
import { contextExcerpt } from './contextExcerpt';

describe('contextExcerpt', () => {
  it('marks the earliest term, the longer one when two start together', () => {
    expect(contextExcerpt('Fried rice with egg', ['egg', 'rice', 'Rice with'])).toEqual({
      text: 'Fried rice with egg',
      mark: { start: 6, end: 15 },
    });
  });

  it('starts twenty characters before a term found after character forty, with an ellipsis', () => {
    const text = `${'x'.repeat(50)}rice and more`;
    expect(contextExcerpt(text, ['rice'])).toEqual({ text: `…${'x'.repeat(20)}rice and more`, mark: { start: 21, end: 25 } });
    expect(contextExcerpt(`${'x'.repeat(40)}rice`, ['rice']).mark).toEqual({ start: 40, end: 44 });
  });

  it('leaves a line without any term as it is', () => {
    expect(contextExcerpt('Greetings', ['rice', ''])).toEqual({ text: 'Greetings', mark: null });
  });
});

import { describe, expect, it } from 'vitest';
import { topReadScopes } from './ReadCounter';

describe('read counter', () => {
  it('lists the five busiest scopes without "unscoped"', () => {
    const byScope = { unscoped: 99, 'profile/load': 4, 'chat/subscribe': 30, 'stories/list': 4, 'news/feed': 2, 'culture/feed': 7, 'speech/list': 1 };
    expect(topReadScopes(byScope)).toEqual([
      ['chat/subscribe', 30],
      ['culture/feed', 7],
      ['profile/load', 4],
      ['stories/list', 4],
      ['news/feed', 2],
    ]);
  });
});

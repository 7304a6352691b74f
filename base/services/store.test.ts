import { describe, expect, it } from 'vitest';
import { createStore } from './store';

describe('createStore', () => {
  it('announces each change, computed, given or merged, and nothing for an identical value', () => {
    const store = createStore({ count: 0 });
    const seen: number[] = [];
    store.subscribe(() => seen.push(store.getState().count));
    store.setState({ count: 1 });
    store.setState((current) => ({ count: current.count + 1 }));
    store.setState((current) => current);
    store.update({ count: 5 });
    expect(seen).toEqual([1, 2, 5]);
  });

  it('tells every listener of a change even when one stops another, and stopped ones hear nothing more', () => {
    const store = createStore('a');
    const heard: string[] = [];
    let stopSecond = () => undefined as void;
    store.subscribe(() => (heard.push(`first ${store.getState()}`), stopSecond()));
    stopSecond = store.subscribe(() => heard.push(`second ${store.getState()}`));
    store.setState('b');
    store.setState('c');
    expect(heard).toEqual(['first b', 'second b', 'first c']);
  });
});

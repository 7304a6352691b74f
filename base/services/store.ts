// The one way state is shared: a value, read with `getState`, whose changes are announced to
// subscribers. Services keep their state in a store; screens read it with `useStore`.

export interface Store<T> {
  getState(): T;
  /** Calls the listener after every change; returns the way to stop. */
  subscribe(listener: () => void): () => void;
}

export interface WritableStore<T> extends Store<T> {
  /** Replaces the value (or computes it from the current one); an identical value announces nothing. */
  setState(next: T | ((current: T) => T)): void;
  /** Merges these fields into an object value. */
  update(patch: Partial<T>): void;
}

export function createStore<T>(initial: T): WritableStore<T> {
  let state = initial;
  const listeners = new Set<() => void>();
  const setState = (next: T | ((current: T) => T)) => {
    const value = typeof next === 'function' ? (next as (current: T) => T)(state) : next;
    if (Object.is(value, state)) return;
    state = value;
    // A listener that unsubscribes another while being told must not skip it this round.
    for (const listener of [...listeners]) listener();
  };
  return {
    getState: () => state,
    subscribe(listener) {
      listeners.add(listener);
      return () => void listeners.delete(listener);
    },
    setState,
    update: (patch) => setState({ ...state, ...patch }),
  };
}

// The desktop host's side of the model service for tests that run without the host: it keeps
// the address and the key in memory and sends real requests, adding the key as the host does.
import type { ModelServiceHost } from '../modelService/modelService';

export interface MemoryModelHost extends ModelServiceHost {
  /** The key it holds, which the page can never read from the real host. */
  storedKey(): string | null;
}

export function memoryModelHost(initial: { base?: string; key?: string } = {}): MemoryModelHost {
  let base = initial.base ?? '';
  let key = initial.key ?? null;
  return {
    storedKey: () => key,
    status: async () => ({ base, keyStore: 'file', keyStored: key !== null }),
    async setBase(next) {
      if (next !== base) key = null;
      base = next;
    },
    async setKey(next) {
      key = next;
    },
    async clearKey() {
      key = null;
    },
    fetch(url, init) {
      if (!base || !url.startsWith(base.replace(/\/+$/, '') + '/')) {
        return Promise.reject(new Error(`The model service only takes addresses under ${base}.`));
      }
      return fetch(url, { ...init, headers: { ...init.headers, ...(key ? { Authorization: `Bearer ${key}` } : {}) } });
    },
  };
}

// The learner's own OpenAI-compatible model service: its settings (the address and the key in
// the host, the names on the device), and the transport and audio endpoints that use them.
import { serviceKey } from '../../base/services/registry';
import { createStore, type Store } from '../../base/services/store';
import type { SettingsStore } from '../../base/settings/settingsStore';
import type { ModelKeyStore, ModelServiceStatus } from '../../utils/desktopShell';
import { ModelServiceError } from '../modelErrors';
import type { ModelTransport } from '../modelTransport';
import { createOpenAiTransport } from './openAiTransport';
import { createServiceAudio, type ServiceAudio } from './serviceAudio';
import { createServiceEndpoint, type ServiceFetch } from './serviceEndpoint';
import { NO_NAMES, modelNameFor, readServiceNames, writeServiceNames, type ServiceNames } from './serviceNames';

/** What the desktop host does for the service: it holds the address and the key, and sends the requests. */
export interface ModelServiceHost {
  status(): Promise<ModelServiceStatus>;
  /** A new address clears the stored key. */
  setBase(base: string): Promise<void>;
  setKey(key: string): Promise<void>;
  clearKey(): Promise<void>;
  fetch: ServiceFetch;
}

export interface ModelServiceState {
  /** False where no desktop host carries the requests (the settings say so). */
  available: boolean;
  /** The host has told the saved address and whether a key is stored. */
  loaded: boolean;
  /** "" when no service is configured. */
  base: string;
  keyStore: ModelKeyStore | null;
  keyStored: boolean;
  names: ServiceNames;
}

export interface ModelServiceChanges {
  base: string;
  names: ServiceNames;
  /** A new API key; blank keeps the stored one. */
  key: string;
}

export interface ModelService extends Store<ModelServiceState> {
  /** Saves the address, the names and a new key. A changed address makes the host forget the old key. */
  save(changes: ModelServiceChanges): Promise<void>;
  clearKey(): Promise<void>;
  /** Chat through the service; the model client uses it while the service offers chat. */
  readonly transport: ModelTransport;
  readonly audio: ServiceAudio;
}

export const MODEL_SERVICE = serviceKey<ModelService>('modelService');

/** Why `base` cannot be the service's address, or null when it can ("" means none). */
export function baseAddressProblem(base: string): string | null {
  if (base === '') return null;
  let url: URL;
  try {
    url = new URL(base);
  } catch {
    return 'The address is not a web address.';
  }
  if (url.protocol !== 'http:' && url.protocol !== 'https:') return 'The address must start with http:// or https://.';
  if (url.search || url.hash || url.username || url.password) return 'The address must not carry a query, a fragment or a login.';
  return null;
}

export interface ModelServiceOptions {
  settings: SettingsStore;
  /** Null outside the desktop host: the service cannot be used there. */
  host: ModelServiceHost | null;
  /** How long the service may stay silent (tests pass milliseconds). */
  idleMs?: number;
}

const noHost: ServiceFetch = () => Promise.reject(new ModelServiceError('The model service is reached through the desktop app.', 'unreachable'));

export function createModelService({ settings, host, idleMs }: ModelServiceOptions): ModelService {
  const store = createStore<ModelServiceState>({
    available: host !== null,
    loaded: false,
    base: '',
    keyStore: null,
    keyStored: false,
    names: host ? readServiceNames(settings) : NO_NAMES,
  });
  const base = () => store.getState().base;
  const names = () => store.getState().names;
  const endpoint = createServiceEndpoint({ fetch: host?.fetch ?? noHost, base, idleMs });

  async function refresh(): Promise<void> {
    if (!host) return;
    const status = await host.status();
    store.update({ loaded: true, base: status.base, keyStore: status.keyStore, keyStored: status.keyStored });
  }

  function requireHost(): ModelServiceHost {
    if (!host) throw new Error('The model service is reached through the desktop app.');
    return host;
  }

  if (host) {
    refresh().catch((error: unknown) => {
      console.warn('Could not read the model service settings:', error);
      store.update({ available: false });
    });
  }

  return {
    getState: store.getState,
    subscribe: store.subscribe,

    async save({ base: wanted, names: wantedNames, key }) {
      const target = requireHost();
      const address = wanted.trim();
      const problem = baseAddressProblem(address);
      if (problem) throw new Error(problem);
      if (address !== base()) await target.setBase(address);
      if (address && key.trim()) await target.setKey(key.trim());
      store.update({ names: writeServiceNames(settings, wantedNames) });
      await refresh();
    },

    async clearKey() {
      await requireHost().clearKey();
      await refresh();
    },

    transport: createOpenAiTransport({ endpoint, base, modelName: (request) => modelNameFor(names(), request.modelKey) }),
    audio: createServiceAudio(endpoint, names),
  };
}

// Local back ends for tests on fake IndexedDB: each on a database of its own, closed and
// deleted again when its tests are done.
import { afterAll, afterEach, beforeAll } from 'vitest';
import type { CloudServices } from '../contract';
import { deleteLocalDatabase } from '../local/database';
import { createLocalServices, localDatabaseName, type LocalServicesOptions } from '../local/services';

async function closeAndDelete(services: CloudServices, name: string): Promise<void> {
  await services.close();
  await deleteLocalDatabase(localDatabaseName({ name }));
}

/** One back end on the database `name` for the calling file or describe block. */
export function useLocalServices(name: string): () => CloudServices {
  let services: CloudServices | undefined;
  beforeAll(async () => {
    services = await createLocalServices({ name });
  });
  afterAll(async () => {
    if (services) await closeAndDelete(services, name);
    services = undefined;
  });
  return () => {
    if (!services) throw new Error('The local services exist only inside the tests: useLocalServices opens them in beforeAll');
    return services;
  };
}

/** Opens a new back end at every call, on a database named after `prefix`; each goes after its test. */
export function useFreshLocalServices(prefix: string, options: Omit<LocalServicesOptions, 'name'> = {}): () => Promise<CloudServices> {
  const opened: Array<{ services: CloudServices; name: string }> = [];
  afterEach(async () => {
    for (const { services, name } of opened.splice(0)) await closeAndDelete(services, name);
  });
  return async () => {
    const name = `${prefix}-${crypto.randomUUID()}`;
    const services = await createLocalServices({ name, ...options });
    opened.push({ services, name });
    return services;
  };
}

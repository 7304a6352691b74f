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
  const open = useLocalWindows(prefix, options);
  return async () => (await open(1))[0]!;
}

/**
 * Opens `count` back ends on one new database at every call, as that many windows of the app
 * share their data; all of them go after their test.
 */
export function useLocalWindows(prefix: string, options: Omit<LocalServicesOptions, 'name'> = {}): (count: number) => Promise<CloudServices[]> {
  const opened: Array<{ windows: CloudServices[]; name: string }> = [];
  afterEach(async () => {
    for (const { windows, name } of opened.splice(0)) {
      for (const services of windows.slice(1)) await services.close();
      await closeAndDelete(windows[0]!, name);
    }
  });
  return async (count) => {
    const name = `${prefix}-${crypto.randomUUID()}`;
    const windows: CloudServices[] = [];
    for (let i = 0; i < count; i++) windows.push(await createLocalServices({ name, ...options }));
    opened.push({ windows, name });
    return windows;
  };
}

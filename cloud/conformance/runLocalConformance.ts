import { randomId } from '../refs';
import { deleteLocalDatabase } from '../local/database';
import { createLocalServices, localDatabaseName } from '../local/services';
import { runCloudConformance, type ConformanceOptions, type ConformanceReport } from './runCloudConformance';

/**
 * Runs the conformance cases against the local back end on a database of their own (deleted
 * afterwards), with peers for the cross-window and restart cases. Usable in Node and in the page.
 */
export async function runLocalConformance(options: Omit<ConformanceOptions, 'openPeer'> = {}): Promise<ConformanceReport> {
  const name = `conformance-${randomId(8)}`;
  // Fewer PBKDF2 iterations keep the many sign-ups quick; the hashing itself is the same.
  const open = () => createLocalServices({ name, passwordIterations: 1000 });
  const services = await open();
  try {
    return await runCloudConformance(services, { ...options, openPeer: open });
  } finally {
    await services.close();
    await deleteLocalDatabase(localDatabaseName({ name }));
  }
}

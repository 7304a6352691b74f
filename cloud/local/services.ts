import type { AppCheckService, CloudCapabilities, CloudServices, MessagingService } from '../contract';
import { CloudError } from '../errors';
import { deleteLearner } from './accountDeletion';
import { LocalAuth } from './auth';
import { LocalChannel } from './channel';
import { LOCAL_DATABASE_PREFIX, openLocalDatabase } from './database';
import { LocalDocumentStore } from './documentStore';
import { LocalFunctions } from './functions';
import { keepIndexCurrent } from './indexUpkeep';
import { LocalFileStorage } from './storage';

export interface LocalServicesOptions {
  /** Suffix of the database name (default "cloud": the database "orvana-local-cloud"). */
  readonly name?: string;
  /** PBKDF2 iterations for new passwords; only tests lower it. */
  readonly passwordIterations?: number;
}

export const LOCAL_CAPABILITIES: CloudCapabilities = Object.freeze({
  kind: 'local',
  federatedSignIn: false,
  passwordResetEmail: false,
  dataStaysOnDevice: true,
});

const NEEDS_CLOUD = "needs Orvana's cloud service, which is not configured on this computer.";

/** Nothing here talks to a server, so there is nothing to attest. */
const localAppCheck: AppCheckService = Object.freeze({
  enabled: false,
  getToken: () => Promise.reject(new CloudError('unimplemented', `App Check ${NEEDS_CLOUD}`)),
});

/** Push messages come from the cloud's messaging service; none reach this computer. */
const localMessaging: MessagingService = Object.freeze({
  isSupported: async () => false,
  getToken: () => Promise.reject(new CloudError('messaging/unsupported-browser', `Push messages: this ${NEEDS_CLOUD}`)),
  deleteToken: async () => false,
  onMessage: () => () => undefined,
});

export function localDatabaseName(options: LocalServicesOptions = {}): string {
  return `${LOCAL_DATABASE_PREFIX}${options.name ?? 'cloud'}`;
}

/** The embedded back end: every service on this computer, in IndexedDB. */
export async function createLocalServices(options: LocalServicesOptions = {}): Promise<CloudServices> {
  const databaseName = localDatabaseName(options);
  const db = await openLocalDatabase(databaseName);
  try {
    await keepIndexCurrent(db);
  } catch (error) {
    db.close();
    throw error;
  }
  const channel = new LocalChannel(`${databaseName}:changes`);
  const store = new LocalDocumentStore(db, channel);
  const auth = new LocalAuth(db, channel, options.passwordIterations);
  const storage = new LocalFileStorage(db);
  await Promise.all([store.start(), auth.whenReady()]);

  const functions = new LocalFunctions({
    /** Removes the learner's data and account from this computer. */
    deleteUserAccount: async () => {
      const user = auth.currentUser;
      if (!user) throw new CloudError('unauthenticated', 'Sign in before deleting the account.');
      const { summary, documentPaths, filePaths } = await deleteLearner(db, user.uid);
      store.announce(documentPaths);
      filePaths.forEach((path) => storage.forget(path));
      auth.accountDeleted();
      return { summary };
    },
  });

  return {
    capabilities: LOCAL_CAPABILITIES,
    auth,
    store,
    storage,
    functions,
    appCheck: localAppCheck,
    messaging: localMessaging,
    close: async () => {
      store.close();
      auth.close();
      storage.close();
      channel.close();
      db.close();
    },
  };
}

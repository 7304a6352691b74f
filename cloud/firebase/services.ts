import { deleteApp, initializeApp, type FirebaseApp } from 'firebase/app';
import * as fa from 'firebase/auth';
import * as fs from 'firebase/firestore';
import { getFunctions } from 'firebase/functions';
import { getStorage } from 'firebase/storage';
import type { BuildConfig, FirebaseWebConfig } from '../../base/config/buildConfig';
import type { CloudServices } from '../contract';
import { errorCode } from '../errors';
import { FirebaseAppCheckAdapter } from './appCheck';
import { FirebaseAuthAdapter } from './auth';
import { FirebaseDocumentStore } from './documentStore';
import { FirebaseFunctionsAdapter } from './functions';
import { FirebaseMessagingAdapter } from './messaging';
import { FirebaseFileStorage } from './storage';

const FUNCTIONS_REGION = 'us-central1';

let opened: { app: FirebaseApp; appCheck: FirebaseAppCheckAdapter } | null = null;

/**
 * The app behind the open cloud services, with App Check started when configured. These services
 * own both: SDK services outside the cloud seam (the model) build on them rather than starting
 * their own.
 */
export function attestedFirebaseApp(): FirebaseApp {
  if (!opened) throw new Error('The Firebase services are not open.');
  opened.appCheck.activate();
  return opened.app;
}

/** Every service on the configured Firebase project. */
export async function createFirebaseServices(config: BuildConfig & { firebase: FirebaseWebConfig }): Promise<CloudServices> {
  const app = initializeApp(config.firebase);
  const db = createFirestore(app);
  const auth = fa.initializeAuth(app, {
    persistence: [fa.indexedDBLocalPersistence, fa.browserLocalPersistence],
    popupRedirectResolver: fa.browserPopupRedirectResolver,
  });
  const bucket = config.storageBucket ?? config.firebase.storageBucket;
  const appCheck = new FirebaseAppCheckAdapter(app, config.appCheckSiteKey);
  opened = { app, appCheck };
  return {
    capabilities: Object.freeze({
      kind: 'firebase',
      federatedSignIn: Boolean(config.signInPageUrl),
      passwordResetEmail: true,
      dataStaysOnDevice: false,
    }),
    auth: new FirebaseAuthAdapter(auth),
    store: new FirebaseDocumentStore(db),
    storage: new FirebaseFileStorage(getStorage(app, bucket ? `gs://${bucket}` : undefined)),
    functions: new FirebaseFunctionsAdapter(getFunctions(app, FUNCTIONS_REGION)),
    appCheck,
    messaging: new FirebaseMessagingAdapter(app, config.webPushKey),
    close: async () => {
      if (opened?.app === app) opened = null;
      await fs.terminate(db);
      await deleteApp(app);
    },
  };
}

/** The store with a persistent cache shared by all windows and automatic local cache indexes. */
function createFirestore(app: FirebaseApp): fs.Firestore {
  let db: fs.Firestore;
  try {
    db = fs.initializeFirestore(app, {
      ignoreUndefinedProperties: true,
      localCache: fs.persistentLocalCache({ tabManager: fs.persistentMultipleTabManager() }),
    });
  } catch (error) {
    // Already initialised: use that instance. Any other refusal: go on without the persistent cache.
    if (errorCode(error) !== 'failed-precondition') {
      console.warn('Falling back to the default Firestore instance without custom local cache options.', error);
    }
    db = fs.getFirestore(app);
  }
  const indexes = fs.getPersistentCacheIndexManager(db);
  if (indexes) fs.enablePersistentCacheIndexAutoCreation(indexes);
  return db;
}

/**
 * The one door to cloud services. Screens and services import from here only; which back end
 * answers (the local one, or Firebase when the build configures a project) is decided at build time.
 */
import { BUILD_CONFIG } from '../base/config/buildConfig';
import type { CloudServices } from './contract';

let services: Promise<CloudServices> | null = null;

/** The app's cloud services, opened on first use; a failed opening is forgotten so the next call tries again. */
export function getCloud(): Promise<CloudServices> {
  services ??= openCloud().catch((error: unknown) => {
    services = null;
    throw error;
  });
  return services;
}

async function openCloud(): Promise<CloudServices> {
  // The flag is a literal, so the bundler drops the unused branch: a build without a Firebase
  // project never carries the SDK.
  if (__ORVANA_FIREBASE__) {
    const { firebase } = BUILD_CONFIG;
    if (!firebase) throw new Error('The build configuration lost its Firebase settings.');
    const { createFirebaseServices } = await import('./firebase/services');
    return createFirebaseServices({ ...BUILD_CONFIG, firebase });
  }
  const { createLocalServices } = await import('./local/services');
  return createLocalServices();
}

export * from './contract';
export { CloudError, errorCode, hasErrorCode } from './errors';
export { collection, doc, autoId, type CollectionRef, type DocumentRef } from './refs';
export {
  documentId,
  limit,
  orderBy,
  query,
  startAfter,
  where,
  MAX_IN_VALUES,
  type OrderDirection,
  type Query,
  type QueryConstraint,
  type WhereOp,
} from './query';
export type { DataOptions, DocumentData, DocumentSnapshot, QuerySnapshot, SnapshotMetadata } from './snapshots';
export { deleteField, FieldPath, increment, mapEntryPath, serverTimestamp, Timestamp, FieldValue } from './values';
export { downloadUrl, storagePathFromUrl } from './storagePaths';
export * from './model';

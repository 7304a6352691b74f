import type { CloudServices } from '../contract';
import type { CollectionRef } from '../refs';

export interface ConformanceContext {
  readonly services: CloudServices;
  /** A collection no other case or run uses. */
  collection(name: string): CollectionRef;
  /** A unique e-mail address for a new account. */
  email(name: string): string;
  /** Opens another instance on the same data, as a second window or a restarted app would. */
  readonly openPeer: (() => Promise<CloudServices>) | null;
}

export interface ConformanceCase {
  readonly name: string;
  /** Runs only where the capability matches (for example only on the local back end). */
  readonly only?: 'local';
  /** Needs `openPeer`. */
  readonly needsPeer?: boolean;
  run(context: ConformanceContext): Promise<void>;
}

import {
  MAX_BATCH_OPERATIONS,
  type DocumentStore,
  type ListenOptions,
  type ReadOptions,
  type SetOptions,
  type SnapshotObserver,
  type Transaction,
  type TransactionOptions,
  type Unsubscribe,
  type UpdateData,
  type WriteBatch,
} from '../contract';
import { CloudError } from '../errors';
import { query as toQuery, type Query } from '../query';
import { doc, type CollectionRef, type DocumentRef } from '../refs';
import type { DocumentData, DocumentSnapshot, QuerySnapshot } from '../snapshots';
import { updateEntries } from '../updateData';
import type { LocalChannel } from './channel';
import { acknowledgePending, commitWrites, CONFLICT, type Write } from './commit';
import { inTransaction, STORES } from './database';
import { LocalListener, type ListenerSource } from './listeners';
import { readDocument, readQuery } from './reads';
import { documentSnapshot, querySnapshot } from './snapshotOf';

const DEFAULT_MAX_ATTEMPTS = 5;

function offlineError(): CloudError {
  return new CloudError('unavailable', 'Failed to get document because the client is offline.');
}

/** The document store of the local back end, on IndexedDB. */
export class LocalDocumentStore implements DocumentStore {
  private online = true;
  private readonly listeners = new Set<LocalListener<DocumentSnapshot> | LocalListener<QuerySnapshot>>();
  private readonly waitingForNetwork = new Set<{ resolve: () => void; reject: (error: Error) => void }>();
  private readonly stopChannel: () => void;

  constructor(
    private readonly db: IDBDatabase,
    private readonly channel: LocalChannel,
  ) {
    this.stopChannel = channel.subscribe((message) => {
      if (message.type === 'documents') this.refreshListeners(message.paths);
    });
  }

  /** Confirms local writes left from an earlier offline run. */
  async start(): Promise<void> {
    await this.confirmPending();
  }

  async getDoc(ref: DocumentRef, options: ReadOptions = {}): Promise<DocumentSnapshot> {
    const fromCache = this.fromCache(options);
    const record = await this.read((transaction) => readDocument(transaction, ref.path));
    return documentSnapshot(ref, record, fromCache);
  }

  async getDocs(target: Query | CollectionRef, options: ReadOptions = {}): Promise<QuerySnapshot> {
    const q = asQuery(target);
    const fromCache = this.fromCache(options);
    const records = await this.read((transaction) => readQuery(transaction, q));
    return querySnapshot(q, records, fromCache);
  }

  onDocSnapshot(ref: DocumentRef, observer: SnapshotObserver<DocumentSnapshot>, options: ListenOptions = {}): Unsubscribe {
    return this.listen<DocumentSnapshot>(
      {
        read: async () => {
          const fromCache = !this.online;
          const record = await this.read((transaction) => readDocument(transaction, ref.path));
          return { snapshot: documentSnapshot(ref, record, fromCache), dataKey: record?.revision ?? '' };
        },
        affectedBy: (path) => path === ref.path,
      },
      observer,
      options,
    );
  }

  onQuerySnapshot(target: Query | CollectionRef, observer: SnapshotObserver<QuerySnapshot>, options: ListenOptions = {}): Unsubscribe {
    const q = asQuery(target);
    const prefix = `${q.collection.path}/`;
    return this.listen<QuerySnapshot>(
      {
        read: async () => {
          const fromCache = !this.online;
          const records = await this.read((transaction) => readQuery(transaction, q));
          return { snapshot: querySnapshot(q, records, fromCache), dataKey: records.map((r) => `${r.path}@${r.revision}`).join('|') };
        },
        affectedBy: (path) => path.startsWith(prefix) && !path.slice(prefix.length).includes('/'),
      },
      observer,
      options,
    );
  }

  setDoc(ref: DocumentRef, data: DocumentData, options: SetOptions = {}): Promise<void> {
    return this.write([{ kind: 'set', ref, data, merge: options.merge === true }]);
  }

  updateDoc(ref: DocumentRef, data: UpdateData): Promise<void> {
    return this.write([{ kind: 'update', ref, entries: updateEntries(data) }]);
  }

  async addDoc(collectionRef: CollectionRef, data: DocumentData): Promise<DocumentRef> {
    const ref = doc(collectionRef);
    await this.write([{ kind: 'set', ref, data, merge: false }]);
    return ref;
  }

  deleteDoc(ref: DocumentRef): Promise<void> {
    return this.write([{ kind: 'delete', ref }]);
  }

  batch(): WriteBatch {
    return new LocalWriteBatch((writes) => this.write(writes));
  }

  async runTransaction<T>(run: (transaction: Transaction) => Promise<T>, options: TransactionOptions = {}): Promise<T> {
    const maxAttempts = options.maxAttempts ?? DEFAULT_MAX_ATTEMPTS;
    if (!Number.isInteger(maxAttempts) || maxAttempts < 1) throw new CloudError('invalid-argument', 'maxAttempts must be a positive whole number.');
    for (let attempt = 1; ; attempt++) {
      const transaction = new LocalTransaction(this);
      const result = await run(transaction);
      if (!this.online) throw offlineError();
      try {
        const changed = await commitWrites(this.db, transaction.writes, { preconditions: transaction.reads, pending: false });
        this.announce(changed);
        return result;
      } catch (error) {
        if (!(error instanceof CloudError && error.code === CONFLICT)) throw error;
        if (attempt >= maxAttempts) {
          throw new CloudError('failed-precondition', `The transaction gave up after ${attempt} attempts: the documents it read kept changing.`);
        }
        await delay(Math.random() * 10 * attempt);
      }
    }
  }

  async disableNetwork(): Promise<void> {
    if (!this.online) return;
    this.online = false;
    this.refreshListeners(null);
  }

  async enableNetwork(): Promise<void> {
    if (this.online) return;
    this.online = true;
    await this.confirmPending();
    this.refreshListeners(null);
  }

  close(): void {
    this.stopChannel();
    for (const listener of [...this.listeners]) listener.stop();
    for (const waiter of this.waitingForNetwork) {
      waiter.reject(new CloudError('cancelled', 'The local store was closed before the network confirmed this write.'));
    }
    this.waitingForNetwork.clear();
  }

  /** @internal Read inside a transaction: needs the network, like the real store. */
  async transactionalRead(ref: DocumentRef): Promise<{ snapshot: DocumentSnapshot; revision: string | null }> {
    if (!this.online) throw offlineError();
    const record = await this.read((transaction) => readDocument(transaction, ref.path));
    return { snapshot: documentSnapshot(ref, record, false), revision: record?.revision ?? null };
  }

  /** @internal Lets the account deletion tell listeners about the documents it removed. */
  announce(paths: readonly string[]): void {
    if (paths.length === 0) return;
    this.refreshListeners(paths);
    this.channel.post({ type: 'documents', paths });
  }

  private fromCache(options: ReadOptions): boolean {
    const source = options.source ?? 'default';
    if (source === 'server' && !this.online) throw offlineError();
    return source === 'cache' || !this.online;
  }

  private read<T>(work: (transaction: IDBTransaction) => Promise<T>): Promise<T> {
    return inTransaction(this.db, [STORES.documents], 'readonly', work);
  }

  private async write(writes: Write[]): Promise<void> {
    if (this.online) {
      this.announce(await commitWrites(this.db, writes, { pending: false }));
      return;
    }
    // Like the real store, an offline write applies locally at once but completes only when the
    // network confirms it. The waiter is registered first so a confirmation during the commit counts.
    let waiter!: { resolve: () => void; reject: (error: Error) => void };
    const confirmed = new Promise<void>((resolve, reject) => (waiter = { resolve, reject }));
    this.waitingForNetwork.add(waiter);
    try {
      this.announce(await commitWrites(this.db, writes, { pending: true }));
    } catch (error) {
      this.waitingForNetwork.delete(waiter);
      throw error;
    }
    await confirmed;
  }

  private async confirmPending(): Promise<void> {
    const confirmed = await acknowledgePending(this.db);
    this.announce(confirmed);
    for (const waiter of this.waitingForNetwork) waiter.resolve();
    this.waitingForNetwork.clear();
  }

  private listen<T extends DocumentSnapshot | QuerySnapshot>(source: ListenerSource<T>, observer: SnapshotObserver<T>, options: ListenOptions): Unsubscribe {
    const listener: LocalListener<T> = new LocalListener(source, observer, options.includeMetadataChanges === true, () =>
      this.listeners.delete(listener as never),
    );
    this.listeners.add(listener as never);
    // The first snapshot is always delivered asynchronously, never during this call.
    queueMicrotask(() => listener.refresh());
    return () => listener.stop();
  }

  private refreshListeners(paths: readonly string[] | null): void {
    for (const listener of this.listeners) if (listener.affectedBy(paths)) listener.refresh();
  }
}

class LocalTransaction implements Transaction {
  /** Revisions of the documents read (null: absent), checked again at commit. */
  readonly reads = new Map<string, string | null>();
  readonly writes: Write[] = [];

  constructor(private readonly store: LocalDocumentStore) {}

  async get(ref: DocumentRef): Promise<DocumentSnapshot> {
    if (this.writes.length > 0) throw new CloudError('invalid-argument', 'Every read of a transaction must come before its writes.');
    const { snapshot, revision } = await this.store.transactionalRead(ref);
    if (this.reads.has(ref.path) && this.reads.get(ref.path) !== revision) {
      throw new CloudError('failed-precondition', `The document ${ref.path} changed between two reads of one transaction.`);
    }
    this.reads.set(ref.path, revision);
    return snapshot;
  }

  set(ref: DocumentRef, data: DocumentData, options: SetOptions = {}): Transaction {
    this.writes.push({ kind: 'set', ref, data, merge: options.merge === true });
    return this;
  }

  update(ref: DocumentRef, data: UpdateData): Transaction {
    this.writes.push({ kind: 'update', ref, entries: updateEntries(data) });
    return this;
  }

  delete(ref: DocumentRef): Transaction {
    this.writes.push({ kind: 'delete', ref });
    return this;
  }
}

class LocalWriteBatch implements WriteBatch {
  private readonly writes: Write[] = [];
  private committed = false;

  constructor(private readonly commitWrites: (writes: Write[]) => Promise<void>) {}

  set(ref: DocumentRef, data: DocumentData, options: SetOptions = {}): WriteBatch {
    return this.add({ kind: 'set', ref, data, merge: options.merge === true });
  }

  update(ref: DocumentRef, data: UpdateData): WriteBatch {
    return this.add({ kind: 'update', ref, entries: updateEntries(data) });
  }

  delete(ref: DocumentRef): WriteBatch {
    return this.add({ kind: 'delete', ref });
  }

  commit(): Promise<void> {
    if (this.committed) return Promise.reject(new CloudError('failed-precondition', 'A write batch can be committed only once.'));
    this.committed = true;
    if (this.writes.length > MAX_BATCH_OPERATIONS) {
      return Promise.reject(new CloudError('invalid-argument', `A batch holds at most ${MAX_BATCH_OPERATIONS} operations, not ${this.writes.length}.`));
    }
    return this.commitWrites(this.writes);
  }

  private add(write: Write): WriteBatch {
    if (this.committed) throw new CloudError('failed-precondition', 'A write batch can no longer change after commit().');
    this.writes.push(write);
    return this;
  }
}

function asQuery(target: Query | CollectionRef): Query {
  return target.kind === 'query' ? target : toQuery(target);
}

function delay(ms: number): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

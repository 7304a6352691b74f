import * as fs from 'firebase/firestore';
import type {
  DocumentStore,
  ListenOptions,
  ReadOptions,
  SetOptions,
  SnapshotObserver,
  Transaction,
  TransactionOptions,
  Unsubscribe,
  UpdateData,
  WriteBatch,
} from '../contract';
import { CloudError } from '../errors';
import { query as toQuery, type Query, type QueryCursor } from '../query';
import { doc, type CollectionRef, type DocumentRef } from '../refs';
import { CloudDocumentSnapshot, CloudQuerySnapshot, type DocumentData, type DocumentSnapshot, type QuerySnapshot } from '../snapshots';
import { updateEntries } from '../updateData';
import { fromNative, nativeFieldPath, toNative } from './values';

/** The document store on Cloud Firestore, through the SDK unchanged. */
export class FirebaseDocumentStore implements DocumentStore {
  constructor(private readonly db: fs.Firestore) {}

  async getDoc(ref: DocumentRef, options: ReadOptions = {}): Promise<DocumentSnapshot> {
    const native = this.ref(ref);
    const source = options.source ?? 'default';
    const snapshot = source === 'server' ? await fs.getDocFromServer(native) : source === 'cache' ? await fs.getDocFromCache(native) : await fs.getDoc(native);
    return wrapDocument(snapshot);
  }

  async getDocs(target: Query | CollectionRef, options: ReadOptions = {}): Promise<QuerySnapshot> {
    const q = asQuery(target);
    const native = this.query(q);
    const source = options.source ?? 'default';
    const snapshot = source === 'server' ? await fs.getDocsFromServer(native) : source === 'cache' ? await fs.getDocsFromCache(native) : await fs.getDocs(native);
    return wrapQuery(q, snapshot);
  }

  onDocSnapshot(ref: DocumentRef, observer: SnapshotObserver<DocumentSnapshot>, options: ListenOptions = {}): Unsubscribe {
    return fs.onSnapshot(
      this.ref(ref),
      { includeMetadataChanges: options.includeMetadataChanges === true },
      (snapshot) => observer.next(wrapDocument(snapshot)),
      (error) => observer.error?.(error),
    );
  }

  onQuerySnapshot(target: Query | CollectionRef, observer: SnapshotObserver<QuerySnapshot>, options: ListenOptions = {}): Unsubscribe {
    const q = asQuery(target);
    return fs.onSnapshot(
      this.query(q),
      { includeMetadataChanges: options.includeMetadataChanges === true },
      (snapshot) => observer.next(wrapQuery(q, snapshot)),
      (error) => observer.error?.(error),
    );
  }

  setDoc(ref: DocumentRef, data: DocumentData, options: SetOptions = {}): Promise<void> {
    return fs.setDoc(this.ref(ref), toNativeData(data), { merge: options.merge === true });
  }

  updateDoc(ref: DocumentRef, data: UpdateData): Promise<void> {
    const [first, ...rest] = nativeUpdate(data);
    if (!first) return fs.updateDoc(this.ref(ref), {});
    return fs.updateDoc(this.ref(ref), first[0], first[1], ...rest.flat());
  }

  async addDoc(collectionRef: CollectionRef, data: DocumentData): Promise<DocumentRef> {
    const native = await fs.addDoc(fs.collection(this.db, collectionRef.path), toNativeData(data));
    return doc(native.path);
  }

  deleteDoc(ref: DocumentRef): Promise<void> {
    return fs.deleteDoc(this.ref(ref));
  }

  runTransaction<T>(run: (transaction: Transaction) => Promise<T>, options: TransactionOptions = {}): Promise<T> {
    return fs.runTransaction(this.db, (native) => run(new FirebaseTransaction(native, (ref) => this.ref(ref))), {
      maxAttempts: options.maxAttempts ?? 5,
    });
  }

  batch(): WriteBatch {
    return new FirebaseWriteBatch(fs.writeBatch(this.db), (ref) => this.ref(ref));
  }

  disableNetwork(): Promise<void> {
    return fs.disableNetwork(this.db);
  }

  enableNetwork(): Promise<void> {
    return fs.enableNetwork(this.db);
  }

  private ref(ref: DocumentRef): fs.DocumentReference {
    return fs.doc(this.db, ref.path);
  }

  private query(q: Query): fs.Query {
    const constraints: fs.QueryConstraint[] = [
      ...q.filters.map((filter) => fs.where(nativeFieldPath(filter.field), filter.op, toNative(filter.value))),
      ...q.orders.map((order) => fs.orderBy(nativeFieldPath(order.field), order.direction)),
    ];
    if (q.startAfter) constraints.push(nativeCursor(q.startAfter));
    if (q.limit !== null) constraints.push(fs.limit(q.limit));
    return fs.query(fs.collection(this.db, q.collection.path), ...constraints);
  }
}

class FirebaseTransaction implements Transaction {
  constructor(
    private readonly native: fs.Transaction,
    private readonly ref: (ref: DocumentRef) => fs.DocumentReference,
  ) {}

  async get(ref: DocumentRef): Promise<DocumentSnapshot> {
    return wrapDocument(await this.native.get(this.ref(ref)));
  }

  set(ref: DocumentRef, data: DocumentData, options: SetOptions = {}): Transaction {
    this.native.set(this.ref(ref), toNativeData(data), { merge: options.merge === true });
    return this;
  }

  update(ref: DocumentRef, data: UpdateData): Transaction {
    const [first, ...rest] = nativeUpdate(data);
    if (first) this.native.update(this.ref(ref), first[0], first[1], ...rest.flat());
    else this.native.update(this.ref(ref), {});
    return this;
  }

  delete(ref: DocumentRef): Transaction {
    this.native.delete(this.ref(ref));
    return this;
  }
}

class FirebaseWriteBatch implements WriteBatch {
  constructor(
    private readonly native: fs.WriteBatch,
    private readonly ref: (ref: DocumentRef) => fs.DocumentReference,
  ) {}

  set(ref: DocumentRef, data: DocumentData, options: SetOptions = {}): WriteBatch {
    this.native.set(this.ref(ref), toNativeData(data), { merge: options.merge === true });
    return this;
  }

  update(ref: DocumentRef, data: UpdateData): WriteBatch {
    const [first, ...rest] = nativeUpdate(data);
    if (first) this.native.update(this.ref(ref), first[0], first[1], ...rest.flat());
    else this.native.update(this.ref(ref), {});
    return this;
  }

  delete(ref: DocumentRef): WriteBatch {
    this.native.delete(this.ref(ref));
    return this;
  }

  commit(): Promise<void> {
    return this.native.commit();
  }
}

function wrapDocument(snapshot: fs.DocumentSnapshot): CloudDocumentSnapshot {
  const metadata = { fromCache: snapshot.metadata.fromCache, hasPendingWrites: snapshot.metadata.hasPendingWrites };
  const read = snapshot.exists()
    ? (options: { serverTimestamps?: 'estimate' | 'none' }) => fromNative(snapshot.data({ serverTimestamps: options.serverTimestamps ?? 'estimate' })) as DocumentData
    : null;
  return new CloudDocumentSnapshot(doc(snapshot.ref.path), metadata, read, snapshot);
}

function wrapQuery(q: Query, snapshot: fs.QuerySnapshot): CloudQuerySnapshot {
  const metadata = { fromCache: snapshot.metadata.fromCache, hasPendingWrites: snapshot.metadata.hasPendingWrites };
  return new CloudQuerySnapshot(q, snapshot.docs.map(wrapDocument), metadata);
}

function nativeCursor(cursor: QueryCursor): fs.QueryConstraint {
  if (cursor.kind === 'values') return fs.startAfter(...cursor.values.map(toNative));
  const native = cursor.snapshot instanceof CloudDocumentSnapshot ? cursor.snapshot.native : null;
  if (!(native instanceof fs.DocumentSnapshot)) {
    throw new CloudError('invalid-argument', 'startAfter() needs a document read from this store.');
  }
  return fs.startAfter(native);
}

function nativeUpdate(data: UpdateData): Array<[fs.FieldPath, unknown]> {
  return updateEntries(data)
    .filter(([, value]) => value !== undefined)
    .map(([path, value]) => [nativeFieldPath(path), toNative(value)]);
}

function toNativeData(data: DocumentData): fs.DocumentData {
  return toNative(data) as fs.DocumentData;
}

function asQuery(target: Query | CollectionRef): Query {
  return target.kind === 'query' ? target : toQuery(target);
}

import { CloudError } from './errors';

export interface DocumentRef {
  readonly kind: 'document';
  /** Slash-separated path with an even number of parts: "users/u1/toolProgress/speech". */
  readonly path: string;
  readonly id: string;
  /** Path of the collection that holds the document. */
  readonly parentPath: string;
}

export interface CollectionRef {
  readonly kind: 'collection';
  /** Slash-separated path with an odd number of parts: "users" or "users/u1/toolProgress". */
  readonly path: string;
  readonly id: string;
}

const AUTO_ID_ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789';
const AUTO_ID_LENGTH = 20;

/** A 20-character random document id, as the store generates them. */
export function autoId(): string {
  return randomId(AUTO_ID_LENGTH);
}

/** Random letters and digits, each equally likely. */
export function randomId(length: number): string {
  let id = '';
  // 248 is the largest multiple of 62 below 256: rejecting larger bytes keeps every character equally likely.
  while (id.length < length) {
    for (const byte of crypto.getRandomValues(new Uint8Array(length * 2))) {
      if (byte < 248 && id.length < length) id += AUTO_ID_ALPHABET[byte % 62];
    }
  }
  return id;
}

/** A document reference from a path ("users/u1") or from parts ("users", uid). */
export function doc(path: string, ...more: string[]): DocumentRef;
/** A document in a collection; without an id, a new generated one. */
export function doc(collection: CollectionRef, id?: string): DocumentRef;
export function doc(base: string | CollectionRef, ...more: (string | undefined)[]): DocumentRef {
  const parts = typeof base === 'string' ? splitPath([base, ...(more as string[])]) : [...splitPath([base.path]), more[0] ?? autoId()];
  if (parts.length % 2 !== 0) {
    throw new CloudError('invalid-argument', `"${parts.join('/')}" is not a document path: it needs an even number of parts.`);
  }
  const path = parts.join('/');
  return Object.freeze({ kind: 'document', path, id: parts[parts.length - 1], parentPath: parts.slice(0, -1).join('/') });
}

/** A collection reference from a path or parts, or a sub-collection of a document. */
export function collection(base: string | DocumentRef, ...more: string[]): CollectionRef {
  const parts = splitPath(typeof base === 'string' ? [base, ...more] : [base.path, ...more]);
  if (parts.length % 2 !== 1) {
    throw new CloudError('invalid-argument', `"${parts.join('/')}" is not a collection path: it needs an odd number of parts.`);
  }
  return Object.freeze({ kind: 'collection', path: parts.join('/'), id: parts[parts.length - 1] });
}

function splitPath(pieces: string[]): string[] {
  const parts: string[] = [];
  for (const piece of pieces) {
    if (typeof piece !== 'string' || piece === '') throw new CloudError('invalid-argument', 'Path parts must be non-empty strings.');
    for (const part of piece.split('/')) {
      if (part === '' || part === '.' || part === '..' || /^__.*__$/.test(part)) {
        throw new CloudError('invalid-argument', `Invalid path "${pieces.join('/')}".`);
      }
      parts.push(part);
    }
  }
  return parts;
}

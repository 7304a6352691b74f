import * as fs from 'firebase/firestore';
import { doc } from '../refs';
import { DeleteFieldValue, FieldPath, FieldValue, IncrementValue, ServerTimestampValue, Timestamp } from '../values';
import { isPlainObject } from '../plainObject';

/** Our values as the Firestore SDK writes them; undefined is dropped in maps and becomes null in lists. */
export function toNative(value: unknown): unknown {
  if (value instanceof FieldValue) {
    if (value instanceof ServerTimestampValue) return fs.serverTimestamp();
    if (value instanceof IncrementValue) return fs.increment(value.operand);
    if (value instanceof DeleteFieldValue) return fs.deleteField();
  }
  if (value instanceof Timestamp) return new fs.Timestamp(value.seconds, value.nanoseconds);
  if (Array.isArray(value)) return value.map((item) => (item === undefined ? null : toNative(item)));
  if (isPlainObject(value)) {
    const result: Record<string, unknown> = {};
    for (const [key, child] of Object.entries(value)) if (child !== undefined) result[key] = toNative(child);
    return result;
  }
  return value;
}

/** SDK values as the app reads them: timestamps become ours, references become our references. */
export function fromNative(value: unknown): unknown {
  if (value instanceof fs.Timestamp) return new Timestamp(value.seconds, value.nanoseconds);
  if (value instanceof fs.DocumentReference) return doc(value.path);
  if (value instanceof fs.Bytes) return value.toUint8Array();
  if (Array.isArray(value)) return value.map(fromNative);
  if (isPlainObject(value)) {
    const result: Record<string, unknown> = {};
    for (const [key, child] of Object.entries(value)) result[key] = fromNative(child);
    return result;
  }
  return value;
}

export function nativeFieldPath(path: FieldPath): fs.FieldPath {
  return path.isDocumentId ? fs.documentId() : new fs.FieldPath(...path.segments);
}

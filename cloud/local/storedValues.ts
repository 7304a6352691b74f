import { CloudError } from '../errors';
import { isPlainObject } from '../plainObject';
import type { DocumentData } from '../snapshots';
import { FieldPath, FieldValue, IncrementValue, Timestamp } from '../values';

/** Values as the local store keeps them: timestamps are Dates, everything else plain data. */
export type StoredValue = null | boolean | number | string | Date | StoredValue[] | StoredMap;
export interface StoredMap {
  [field: string]: StoredValue;
}

/** Collects what applying a write needs and produces. */
export interface WriteContext {
  /** Commit time in ms, the value of every server timestamp in the write. */
  readonly time: number;
  /** Paths where this write put a server timestamp. */
  readonly serverTimestamps: string[][];
}

export interface AppliedWrite {
  readonly data: StoredMap;
  /** Field paths the write replaced; null when it replaced the whole document. */
  readonly written: string[][] | null;
}

const SKIP = Symbol('skip');

/** Replaces a document (set without merge). */
export function applySet(data: DocumentData, context: WriteContext): AppliedWrite {
  if (!isPlainObject(data)) throw invalid('Document data must be a plain object.', []);
  const stored = toStored(data, [], context, false);
  return { data: stored === SKIP ? {} : (stored as StoredMap), written: null };
}

/** Merges into a document: maps merge key by key, any other value replaces what is there. */
export function applyMerge(current: StoredMap | null, data: DocumentData, context: WriteContext): AppliedWrite {
  if (!isPlainObject(data)) throw invalid('Document data must be a plain object.', []);
  const result: StoredMap = current ? structuredClone(current) : {};
  const written: string[][] = [];
  const visit = (value: Record<string, unknown>, path: string[]) => {
    for (const [key, child] of Object.entries(value)) {
      const childPath = [...path, checkKey(key, path)];
      if (isPlainObject(child) && Object.keys(child).length > 0) {
        visit(child, childPath);
      } else if (child !== undefined) {
        writeLeaf(result, childPath, child, context);
        written.push(childPath);
      }
    }
  };
  visit(data, []);
  return { data: result, written };
}

/** Changes the given fields of an existing document; each value replaces the field. */
export function applyUpdate(current: StoredMap, entries: ReadonlyArray<readonly [FieldPath, unknown]>, context: WriteContext): AppliedWrite {
  const result = structuredClone(current);
  const written: string[][] = [];
  for (const [path, value] of entries) {
    if (path.isDocumentId) throw invalid('The document id cannot be updated.', []);
    if (value === undefined) continue;
    writeLeaf(result, [...path.segments], value, context);
    written.push([...path.segments]);
  }
  return { data: result, written };
}

/** Reads a stored value back in the shape the app uses (Dates become Timestamps). */
export function fromStored(value: StoredValue): unknown {
  if (value instanceof Date) return Timestamp.fromDate(value);
  if (Array.isArray(value)) return value.map(fromStored);
  if (value !== null && typeof value === 'object') {
    const result: DocumentData = {};
    for (const [key, child] of Object.entries(value)) result[key] = fromStored(child);
    return result;
  }
  return value;
}

/** A user value made comparable with stored ones (for filters and cursors). */
export function toComparable(value: unknown): StoredValue {
  const stored = value instanceof FieldValue ? SKIP : toStored(value, [], { time: 0, serverTimestamps: [] }, false);
  if (stored === SKIP) throw invalid('This value cannot be compared', []);
  return stored;
}

export function getAtPath(map: StoredMap, path: readonly string[]): StoredValue | undefined {
  let value: StoredValue | undefined = map;
  for (const segment of path) {
    if (!isStoredMap(value)) return undefined;
    value = value[segment];
  }
  return value;
}

export function setAtPath(map: StoredMap, path: readonly string[], value: StoredValue): void {
  let target = map;
  for (const segment of path.slice(0, -1)) {
    const next = target[segment];
    if (!isStoredMap(next)) target[segment] = {};
    target = target[segment] as StoredMap;
  }
  target[path[path.length - 1]] = value;
}

export function deleteAtPath(map: StoredMap, path: readonly string[]): void {
  const parent = getAtPath(map, path.slice(0, -1));
  if (isStoredMap(parent)) delete parent[path[path.length - 1]];
}

export function isStoredMap(value: StoredValue | undefined): value is StoredMap {
  return typeof value === 'object' && value !== null && !Array.isArray(value) && !(value instanceof Date);
}

function writeLeaf(result: StoredMap, path: string[], value: unknown, context: WriteContext): void {
  if (value instanceof FieldValue) {
    switch (value.kind) {
      case 'deleteField':
        deleteAtPath(result, path);
        return;
      case 'increment': {
        const current = getAtPath(result, path);
        const { operand } = value as IncrementValue;
        setAtPath(result, path, typeof current === 'number' ? current + operand : operand);
        return;
      }
      case 'serverTimestamp':
        context.serverTimestamps.push(path);
        setAtPath(result, path, new Date(context.time));
        return;
    }
  }
  const stored = toStored(value, path, context, false);
  if (stored !== SKIP) setAtPath(result, path, stored);
}

function toStored(value: unknown, path: string[], context: WriteContext, inArray: boolean): StoredValue | typeof SKIP {
  if (value === undefined) return inArray ? null : SKIP;
  if (value === null || typeof value === 'boolean' || typeof value === 'number' || typeof value === 'string') return value;
  if (value instanceof Timestamp) return new Date(value.toMillis());
  if (value instanceof Date) {
    if (Number.isNaN(value.getTime())) throw invalid('Invalid date', path);
    return new Date(value.getTime());
  }
  if (value instanceof FieldValue) {
    if (inArray) throw invalid(`${value.kind}() cannot be used inside a list`, path);
    if (value.kind === 'deleteField') throw invalid('deleteField() can only be used with update() and set() with merge', path);
    if (value instanceof IncrementValue) return value.operand;
    context.serverTimestamps.push(path);
    return new Date(context.time);
  }
  if (Array.isArray(value)) {
    if (inArray) throw invalid('Lists cannot directly contain lists', path);
    return value.map((item) => toStored(item, path, context, true) as StoredValue);
  }
  if (isPlainObject(value)) {
    const map: StoredMap = {};
    for (const [key, child] of Object.entries(value)) {
      const stored = toStored(child, [...path, checkKey(key, path)], context, false);
      if (stored !== SKIP) map[key] = stored;
    }
    return map;
  }
  throw invalid(`Unsupported field value (${describe(value)})`, path);
}

function checkKey(key: string, path: string[]): string {
  if (key === '') throw invalid('Field names cannot be empty', path);
  return key;
}

function describe(value: unknown): string {
  if (typeof value === 'object' && value !== null) return value.constructor?.name ?? 'object';
  return typeof value;
}

function invalid(message: string, path: string[]): CloudError {
  const where = path.length > 0 ? ` (found in field ${new FieldPath(...path).key})` : '';
  return new CloudError('invalid-argument', `${message}${where}.`);
}

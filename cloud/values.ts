import { CloudError } from './errors';

/** A point in time as the document store keeps it: whole seconds plus nanoseconds. */
export class Timestamp {
  constructor(
    readonly seconds: number,
    readonly nanoseconds: number,
  ) {
    if (!Number.isInteger(seconds) || !Number.isInteger(nanoseconds) || nanoseconds < 0 || nanoseconds >= 1e9) {
      throw new CloudError('invalid-argument', `Invalid timestamp: ${seconds}s ${nanoseconds}ns.`);
    }
  }

  static fromMillis(ms: number): Timestamp {
    const seconds = Math.floor(ms / 1000);
    const nanoseconds = Math.round((ms - seconds * 1000) * 1e6);
    return nanoseconds >= 1e9 ? new Timestamp(seconds + 1, nanoseconds - 1e9) : new Timestamp(seconds, nanoseconds);
  }

  static fromDate(date: Date): Timestamp {
    return Timestamp.fromMillis(date.getTime());
  }

  static now(): Timestamp {
    return Timestamp.fromMillis(Date.now());
  }

  toMillis(): number {
    return this.seconds * 1000 + this.nanoseconds / 1e6;
  }

  toDate(): Date {
    return new Date(this.toMillis());
  }

  isEqual(other: Timestamp): boolean {
    return this.seconds === other.seconds && this.nanoseconds === other.nanoseconds;
  }

  toJSON(): { seconds: number; nanoseconds: number } {
    return { seconds: this.seconds, nanoseconds: this.nanoseconds };
  }
}

const DOCUMENT_ID = '__name__';
const FORBIDDEN_IN_DOTTED = /[~*/[\]]/;

/**
 * A field path built from parts. Parts are taken literally, so a map key such as "1.3" or
 * "พ.ศ." stays one key; a dotted string would split it.
 */
export class FieldPath {
  readonly segments: readonly string[];

  constructor(...segments: string[]) {
    if (segments.length === 0 || segments.some((segment) => typeof segment !== 'string' || segment === '')) {
      throw new CloudError('invalid-argument', 'A field path needs one or more non-empty parts.');
    }
    this.segments = Object.freeze([...segments]);
  }

  static documentId(): FieldPath {
    return new FieldPath(DOCUMENT_ID);
  }

  get isDocumentId(): boolean {
    return this.segments.length === 1 && this.segments[0] === DOCUMENT_ID;
  }

  /** A stable text form, used as a key; parts that need it are quoted with backticks. */
  get key(): string {
    return this.segments.map((s) => (/^[A-Za-z_][A-Za-z_0-9]*$/.test(s) ? s : `\`${s.replace(/[`\\]/g, '\\$&')}\``)).join('.');
  }

  isEqual(other: FieldPath): boolean {
    return this.key === other.key;
  }

  /** True when this path equals `other` or lies inside it (a.b is within a). */
  isWithin(other: FieldPath): boolean {
    return other.segments.length <= this.segments.length && other.segments.every((s, i) => this.segments[i] === s);
  }
}

/** Reads a dotted field name ("a.b.c") as the store does; a FieldPath is returned as is. */
export function toFieldPath(path: string | FieldPath): FieldPath {
  if (path instanceof FieldPath) return path;
  if (typeof path !== 'string' || path === '' || FORBIDDEN_IN_DOTTED.test(path)) {
    throw new CloudError('invalid-argument', `Invalid field path "${String(path)}".`);
  }
  const segments = path.split('.');
  if (segments.some((segment) => segment === '')) {
    throw new CloudError('invalid-argument', `Invalid field path "${path}": empty part.`);
  }
  return new FieldPath(...segments);
}

/** Base of the write-only sentinels; they are resolved when the write is applied. */
export abstract class FieldValue {
  abstract readonly kind: 'serverTimestamp' | 'increment' | 'deleteField';
}

export class ServerTimestampValue extends FieldValue {
  readonly kind = 'serverTimestamp';
  /** The local estimate of the moment, used wherever the written value is read before the store resolves it. */
  readonly estimate = Date.now();

  toJSON(): string {
    return new Date(this.estimate).toISOString();
  }
}

export class IncrementValue extends FieldValue {
  readonly kind = 'increment';

  constructor(readonly operand: number) {
    super();
    if (typeof operand !== 'number' || !Number.isFinite(operand)) {
      throw new CloudError('invalid-argument', 'increment() needs a finite number.');
    }
  }
}

export class DeleteFieldValue extends FieldValue {
  readonly kind = 'deleteField';
}

export function serverTimestamp(): ServerTimestampValue {
  return new ServerTimestampValue();
}

export function increment(n: number): IncrementValue {
  return new IncrementValue(n);
}

export function deleteField(): DeleteFieldValue {
  return new DeleteFieldValue();
}

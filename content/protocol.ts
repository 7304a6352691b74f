// Messages between the page and the content worker.
import type { ContentAsset } from './manifest';

export type ContentBindValue = string | number | null;

/** One result row, keyed by the statement's column names. */
export type ContentRow = Record<string, string | number | null>;

export interface ContentRequest {
  /** Request number: 1, 2, 3 … for the life of the page. */
  id: number;
  asset: ContentAsset;
  sql: string;
  values: readonly ContentBindValue[];
}

/** Asks the worker what it has done; answered in turn, after every request posted before it. */
export interface ContentStatusRequest {
  id: number;
  status: true;
}

/**
 * Runs a statement `batchSize` times per batch inside the worker, exactly as a request would run
 * it, and answers microseconds per run for each batch (benchmarks compare it with native SQLite).
 */
export interface ContentTimingRequest extends ContentRequest {
  timing: { batches: number; batchSize: number };
}

export type ContentMessage = ContentRequest | ContentStatusRequest | ContentTimingRequest;

export interface ContentWorkerStatus {
  /** Database files this worker loaded from their source (a later start finds them in the pool). */
  imports: number;
}

export type ContentReply =
  | { id: number; rows: ContentRow[] }
  | { id: number; error: string }
  | { id: number; status: ContentWorkerStatus }
  | { id: number; timings: number[] };

export function isContentReply(data: unknown): data is ContentReply {
  if (typeof data !== 'object' || data === null) return false;
  const reply = data as Record<string, unknown>;
  const status = reply.status as Record<string, unknown> | null | undefined;
  return (
    Number.isInteger(reply.id) &&
    (Array.isArray(reply.rows) ||
      Array.isArray(reply.timings) ||
      typeof reply.error === 'string' ||
      (typeof status === 'object' && Number.isInteger(status?.imports)))
  );
}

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

export type ContentReply = { id: number; rows: ContentRow[] } | { id: number; error: string };

export function isContentReply(data: unknown): data is ContentReply {
  if (typeof data !== 'object' || data === null) return false;
  const reply = data as Record<string, unknown>;
  return Number.isInteger(reply.id) && (Array.isArray(reply.rows) || typeof reply.error === 'string');
}

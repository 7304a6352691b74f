import { isPlainObject } from '../plainObject';

/**
 * Removes fields that carry no value (undefined, not null) before a write, through nested maps
 * and lists. Dates, timestamps and write sentinels are kept as they are.
 */
export function stripUndefined<T>(value: T): T {
  if (Array.isArray(value)) return value.filter((item) => item !== undefined).map(stripUndefined) as T;
  if (!isPlainObject(value)) return value;
  const result: Record<string, unknown> = {};
  for (const [key, child] of Object.entries(value)) if (child !== undefined) result[key] = stripUndefined(child);
  return result as T;
}

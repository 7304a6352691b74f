import type { UpdateData } from './contract';
import { CloudError } from './errors';
import { FieldPath, toFieldPath } from './values';

/** Both forms of an update as (field path, value) pairs; a path may not contain another. */
export function updateEntries(data: UpdateData): Array<[FieldPath, unknown]> {
  const entries: Array<[FieldPath, unknown]> = Array.isArray(data)
    ? (data as ReadonlyArray<readonly [string | FieldPath, unknown]>).map(([path, value]) => [toFieldPath(path), value])
    : Object.entries(data).map(([path, value]) => [toFieldPath(path), value]);
  for (let i = 0; i < entries.length; i++) {
    for (let j = 0; j < entries.length; j++) {
      if (i !== j && entries[i][0].isWithin(entries[j][0])) {
        throw new CloudError('invalid-argument', `Field ${entries[j][0].key} is updated together with ${entries[i][0].key}, which lies inside it.`);
      }
    }
  }
  return entries;
}

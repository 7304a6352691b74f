import * as fs from 'firebase/firestore';
import { describe, expect, it } from 'vitest';
import { FieldPath, Timestamp, deleteField, increment, serverTimestamp } from '../values';
import { fromNative, nativeFieldPath, toNative } from './values';

describe('Firebase value conversion', () => {
  it('turns our sentinels, timestamps and absent values into the SDK’s', () => {
    const native = toNative({
      at: serverTimestamp(),
      n: increment(2),
      gone: deleteField(),
      when: Timestamp.fromMillis(1500),
      skipped: undefined,
      list: [1, undefined, { deep: increment(1) }],
    }) as Record<string, unknown>;
    expect((native.at as fs.FieldValue).isEqual(fs.serverTimestamp())).toBe(true);
    expect((native.n as fs.FieldValue).isEqual(fs.increment(2))).toBe(true);
    expect((native.gone as fs.FieldValue).isEqual(fs.deleteField())).toBe(true);
    expect(native.when).toEqual(new fs.Timestamp(1, 500_000_000));
    expect(native).not.toHaveProperty('skipped');
    expect((native.list as unknown[]).slice(0, 2)).toEqual([1, null]);
    expect(((native.list as Record<string, fs.FieldValue>[])[2].deep).isEqual(fs.increment(1))).toBe(true);
  });

  it('reads the SDK’s timestamps and bytes back as ours', () => {
    expect(fromNative({ at: new fs.Timestamp(2, 5), list: [fs.Bytes.fromUint8Array(new Uint8Array([7]))] })).toEqual({
      at: new Timestamp(2, 5),
      list: [new Uint8Array([7])],
    });
  });

  it('keeps dots inside map keys in field paths', () => {
    expect(nativeFieldPath(new FieldPath('testScores', '1.3')).isEqual(new fs.FieldPath('testScores', '1.3'))).toBe(true);
    expect(nativeFieldPath(FieldPath.documentId()).isEqual(fs.documentId())).toBe(true);
  });
});

import { describe, expect, it } from 'vitest';
import type { ContentAsset } from '../../content';
import { createDetailBuckets, KEPT_BUCKETS } from './detailBuckets';

const bucket = (digit: string): ContentAsset =>
  ({ name: `ov-dictionary-details-${digit}-en-0123456789abcdef`, url: `/b/${digit}.json`, version: '0123456789abcdef', locale: 'en', bytes: 0, sha256: '', embedded: true }) as ContentAsset;

const entryId = (digit: string) => `th-${digit}0000000000000000000`;

/** Buckets that each hold one entry, counting loads; `failing` names buckets whose next load fails. */
function fixture() {
  const loads: string[] = [];
  const failing = new Set<string>();
  const buckets = createDetailBuckets(async (asset) => {
    loads.push(asset.name.split('-')[3]!);
    if (failing.delete(asset.name)) throw new Error('Content download failed (503)');
    const digit = asset.name.split('-')[3]!;
    return new TextEncoder().encode(JSON.stringify([{ id: entryId(digit), word: `word ${digit}` }, { word: 'no id' }]));
  });
  const read = (digit: string) => buckets.entry(bucket(digit), entryId(digit));
  return { loads, failing, buckets, read };
}

describe('detail buckets', () => {
  it('finds an entry by id and answers null for an id the bucket lacks', async () => {
    const { buckets, read } = fixture();
    expect((await read('0'))?.word).toBe('word 0');
    expect(await buckets.entry(bucket('0'), entryId('1'))).toBeNull();
  });

  it('parses each bucket once, keeps the three used last and drops the least recent', async () => {
    const { loads, read } = fixture();
    expect(KEPT_BUCKETS).toBe(3);
    await Promise.all([read('0'), read('0')]);
    await read('1');
    await read('2');
    await read('0'); // now the most recent
    await read('3'); // drops 1
    await read('0');
    await read('2');
    await read('1');
    expect(loads).toEqual(['0', '1', '2', '3', '1']);
  });

  it('forgets a failed load, so the next read loads again', async () => {
    const { loads, failing, read } = fixture();
    failing.add(bucket('5').name);
    await expect(read('5')).rejects.toThrow('Content download failed (503)');
    expect((await read('5'))?.word).toBe('word 5');
    expect(loads).toEqual(['5', '5']);
  });

  it('fails on a bucket that is not a JSON array', async () => {
    const buckets = createDetailBuckets(async () => new TextEncoder().encode('{"id": "x"}'));
    await expect(buckets.entry(bucket('a'), entryId('a'))).rejects.toThrow('are not a JSON array');
  });
});

import { describe, expect, it } from 'vitest';
import { documentKeys } from './fieldIndex';
import type { StoredDocument } from './storedDocument';

// WebKit's IndexedDB cannot find a stored key in which a binary part is followed by an array
// part; fake-indexeddb can, so only the shape of the keys shows the fault here.
function arrayAfterBinary(key: IDBValidKey): boolean {
  let seenBinary = false;
  const walk = (part: IDBValidKey): boolean => {
    if (Array.isArray(part)) {
      if (seenBinary) return true;
      return part.some(walk);
    }
    if (part instanceof ArrayBuffer || ArrayBuffer.isView(part)) seenBinary = true;
    return false;
  };
  return walk(key);
}

describe('document index keys', () => {
  const documents: Pick<StoredDocument, 'parent' | 'id' | 'data'>[] = [
    { parent: 'custom_words', id: 'w1', data: { uid: 'learner-1', createdAt: new Date(5), thai: 'ข้าวผัด', tags: ['food'] } },
    { parent: 'custom_lessons', id: 'l1', data: { uid: 'learner-1', generatedAt: 7, title: 'Food', words: { a: 1 } } },
    { parent: 'users', id: 'u1', data: { name: 'Ann', level: 3, active: true, note: null } },
  ];

  it.each(documents)('never put an array after a binary part ($parent)', (document) => {
    const keys = documentKeys({ ...document, pending: 1 });
    expect(keys.length).toBeGreaterThan(Object.keys(document.data).length);
    expect(keys.filter(arrayAfterBinary)).toEqual([]);
  });
});

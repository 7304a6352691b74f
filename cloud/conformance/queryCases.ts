import { documentId, limit, orderBy, query, startAfter, where } from '../query';
import { doc } from '../refs';
import { Timestamp } from '../values';
import { check, equal, rejects } from './assert';
import type { ConformanceCase, ConformanceContext } from './types';

async function seed(context: ConformanceContext, name: string, records: Record<string, Record<string, unknown>>) {
  const target = context.collection(name);
  const batch = context.services.store.batch();
  for (const [id, data] of Object.entries(records)) batch.set(doc(target, id), data);
  await batch.commit();
  return target;
}

export const queryCases: ConformanceCase[] = [
  {
    name: 'queries: equality, range and in filters, on nested paths too',
    async run(context) {
      const { store } = context.services;
      const target = await seed(context, 'filters', {
        a: { room: 'r1', n: 1, info: { level: 'A1' } },
        b: { room: 'r1', n: 5, info: { level: 'B1' } },
        c: { room: 'r2', n: 10, info: { level: 'A1' } },
        d: { room: 'r2', n: 15 },
        e: { n: 20 },
      });
      const ids = async (...constraints: Parameters<typeof query>[1][]) => (await store.getDocs(query(target, ...constraints))).docs.map((d) => d.id);
      equal(await ids(where('room', '==', 'r1')), ['a', 'b'], '==');
      equal(await ids(where('n', '<', 10)), ['a', 'b'], '<');
      equal(await ids(where('n', '<=', 10)), ['a', 'b', 'c'], '<=');
      equal(await ids(where('n', '>', 10)), ['d', 'e'], '>');
      equal(await ids(where('n', '>=', 10)), ['c', 'd', 'e'], '>=');
      equal(await ids(where('room', 'in', ['r2', 'r9'])), ['c', 'd'], 'in');
      equal(await ids(where('info.level', '==', 'A1')), ['a', 'c'], 'a nested path');
      equal(await ids(where('room', '==', 'r2'), where('n', '>', 10)), ['d'], 'two filters together');
      equal(await ids(where(documentId(), 'in', ['e', 'a', 'zz'])), ['a', 'e'], 'document id in');
      equal(await ids(where('room', '==', 'none')), [], 'no match');
    },
  },
  {
    name: 'queries: range filters match only values of the same type',
    async run(context) {
      const target = await seed(context, 'types', { n: { v: 1 }, s: { v: '1' }, z: { v: null }, b: { v: true }, t: { v: Timestamp.fromMillis(5) }, m: {} });
      const found = await context.services.store.getDocs(query(target, where('v', '>', 0)));
      equal(found.docs.map((d) => d.id), ['n'], 'a number bound matches numbers only');
      const texts = await context.services.store.getDocs(query(target, where('v', '>=', '')));
      equal(texts.docs.map((d) => d.id), ['s'], 'a text bound matches texts only');
      const equalNull = await context.services.store.getDocs(query(target, where('v', '==', null)));
      equal(equalNull.docs.map((d) => d.id), ['z'], 'null equality matches null, not a missing field');
    },
  },
  {
    name: 'queries: ordering follows the cross-type order in both directions and skips missing fields',
    async run(context) {
      const values: Record<string, unknown> = {
        v01: null,
        v02: false,
        v03: true,
        v04: -1,
        v05: 2.5,
        v06: Timestamp.fromMillis(1000),
        v07: 'B',
        v08: 'a',
        v09: 'ก',
        v10: [1, 2],
        v11: { a: 1 },
      };
      const records = Object.fromEntries(Object.entries(values).map(([id, v]) => [id, { v }]));
      const target = await seed(context, 'order', { ...records, none: { other: 1 } });
      const expected = Object.keys(values);
      const ascending = await context.services.store.getDocs(query(target, orderBy('v')));
      equal(ascending.docs.map((d) => d.id), expected, 'ascending');
      const descending = await context.services.store.getDocs(query(target, orderBy('v', 'desc')));
      equal(descending.docs.map((d) => d.id), [...expected].reverse(), 'descending');
    },
  },
  {
    name: 'queries: without an order, results follow the document id',
    async run(context) {
      const target = await seed(context, 'ids', { b: { x: 1 }, a: { x: 2 }, c: { x: 0 }, A: { x: 3 } });
      equal((await context.services.store.getDocs(target)).docs.map((d) => d.id), ['A', 'a', 'b', 'c'], 'id order');
      const ranged = await context.services.store.getDocs(query(target, where('x', '>=', 1)));
      equal(ranged.docs.map((d) => d.id), ['b', 'a', 'A'], 'a range filter orders by its field first');
    },
  },
  {
    name: 'queries: limit and startAfter page through results without gaps',
    async run(context) {
      const { store } = context.services;
      const records = Object.fromEntries(Array.from({ length: 7 }, (_, i) => [`d${i}`, { rank: i % 3, group: 'g' }]));
      const target = await seed(context, 'pages', records);
      const base = query(target, where('group', '==', 'g'), orderBy('rank', 'desc'));
      const seen: string[] = [];
      let page = await store.getDocs(query(base, limit(3)));
      while (!page.empty) {
        check(page.size <= 3, 'a page holds at most the limit');
        seen.push(...page.docs.map((d) => d.id));
        page = await store.getDocs(query(base, startAfter(page.docs[page.size - 1]), limit(3)));
      }
      equal(seen, ['d5', 'd2', 'd4', 'd1', 'd6', 'd3', 'd0'], 'pages in order (ties by id in the same direction), each document once');
      const afterValue = await store.getDocs(query(target, orderBy('rank'), startAfter(1)));
      equal(afterValue.docs.map((d) => d.id), ['d2', 'd5'], 'startAfter with a value skips everything up to it');
    },
  },
  {
    name: 'queries: in accepts at most 30 values',
    async run() {
      await rejects(() => where('x', 'in', Array.from({ length: 31 }, (_, i) => i)), 'invalid-argument', '31 values');
      await rejects(() => where('x', 'in', []), 'invalid-argument', 'no values');
      where('x', 'in', Array.from({ length: 30 }, (_, i) => i));
    },
  },
];

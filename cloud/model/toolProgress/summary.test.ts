import { describe, expect, it } from 'vitest';
import { applyRecordChange, cultureTotals, emptySummary, parseSummary, speechTotals, summaryOfRecords } from './summary';

describe('tool totals', () => {
  it.each([
    [{ videoDurationSeconds: 12.5, feedback: { overallScore: 7 } }, { attempts: 1, timeMs: 12500, scoreTotal: 7, scoredAttempts: 1 }],
    [{ videoDurationSeconds: -3 }, { attempts: 1, timeMs: 0, scoreTotal: 0, scoredAttempts: 0 }],
    [{ videoDurationSeconds: 'long', feedback: { overallScore: Number.NaN } }, { attempts: 1, timeMs: 0, scoreTotal: 0, scoredAttempts: 0 }],
    [{ feedback: { overallScore: -2 } }, { attempts: 1, timeMs: 0, scoreTotal: 0, scoredAttempts: 1 }],
  ])('speech %j', (record, totals) => {
    expect(speechTotals(record)).toEqual(totals);
  });

  it.each([
    [{ watch_time_ms: 5000, flashcards_saved_count: 3 }, { timeMs: 5000, attempts: 1, savedWords: 3 }],
    [{ watch_time_ms: 0, flashcards_saved_count: -1 }, { timeMs: 0, attempts: 0, savedWords: 0 }],
    [{}, { timeMs: 0, attempts: 0, savedWords: 0 }],
  ])('culture %j', (record, totals) => {
    expect(cultureTotals(record)).toEqual(totals);
  });
});

describe('summary updates', () => {
  it('move totals by the difference and never below 0', () => {
    const start = { ...emptySummary(), totals: { timeMs: 100, attempts: 1, untouched: 4 } };
    const grown = applyRecordChange(start, { timeMs: 50, attempts: 1 }, { timeMs: 80, attempts: 1, savedWords: 2 }, undefined, 9);
    expect(grown).toMatchObject({ revision: 1, updatedAt: 9, totals: { timeMs: 130, attempts: 1, savedWords: 2, untouched: 4 } });
    const shrunk = applyRecordChange(grown, { timeMs: 500 }, { timeMs: 0 }, undefined, 10);
    expect(shrunk.totals.timeMs).toBe(0);
  });

  it('keep the five newest entries, newest first, one per id', () => {
    let summary = emptySummary();
    for (const [id, at] of [['a', 1], ['b', 5], ['c', 3], ['d', 4], ['e', 2], ['f', 6], ['b', 7]] as const) {
      summary = applyRecordChange(summary, null, {}, { id, at }, at);
    }
    expect(summary.recent.map((entry) => entry.id)).toEqual(['b', 'f', 'd', 'c', 'e']);
  });

  it('sum all records for a backfill', () => {
    expect(summaryOfRecords([{ watch_time_ms: 10 }, { watch_time_ms: 0, flashcards_saved_count: 2 }], cultureTotals, 3)).toEqual({
      schemaVersion: 1,
      revision: 1,
      totals: { timeMs: 10, attempts: 1, savedWords: 2 },
      recent: [],
      updatedAt: 3,
    });
  });

  it.each([
    [{ schemaVersion: 2, revision: 1, totals: {}, recent: [], updatedAt: 1 }, false],
    [{ schemaVersion: 1, revision: 1, totals: {}, updatedAt: 1 }, false],
    [{ schemaVersion: 1, revision: 1, totals: 'x', recent: [], updatedAt: 1 }, false],
    [{ schemaVersion: 1, revision: 3, totals: { a: 1 }, recent: [{ id: 'x', at: 1 }, { bad: true }], updatedAt: 1 }, true],
    [null, false],
  ])('reads %j as usable: %s', (value, usable) => {
    const parsed = parseSummary(value);
    expect(parsed !== null).toBe(usable);
    if (parsed) expect(parsed.recent).toEqual([{ id: 'x', at: 1 }]);
  });
});

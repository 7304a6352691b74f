// The dictionary in the real window: its embedded files served from the content table, verified
// and built into the search database by the content worker, and the global search that finds and
// opens its entries.
import { describe, expect, it } from 'vitest';
import { keepCapture, useApp } from './harness';

const { app } = useApp({ hooks: true });

describe('dictionary files in the real window', () => {
  it('builds the search database from the embedded rows, also for a locale without its own edition', async () => {
    const result = await app().run<{ entries: number; rows: number; pool: string[]; expected: string }>(
      `const hooks = window.__ORVANA_TEST__;
       const asset = hooks.contentManifest.dictionarySearch.en;
       const rows = JSON.parse(await (await fetch(asset.url)).text());
       const [{ entries }] = await hooks.queryContent('dictionarySearch', 'fr', 'SELECT count(*) AS entries FROM entries');
       const pool = (await hooks.contentPoolFiles()).map((file) => file.name);
       return { entries, rows: rows.length, pool, expected: '/' + asset.name + '.db' };`,
    );
    expect(result.entries).toBe(result.rows);
    expect(result.pool).toContain(result.expected);
  });

  it('serves all sixteen detail buckets with the size and digest the manifest records', async () => {
    const buckets = await app().run<{ shard: string; matches: boolean; isArray: boolean }[]>(
      `const buckets = window.__ORVANA_TEST__.contentManifest.dictionaryDetails.en;
       const checks = [];
       for (const [shard, asset] of Object.entries(buckets)) {
         const bytes = new Uint8Array(await (await fetch(asset.url)).arrayBuffer());
         const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
         const hex = Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
         const isArray = Array.isArray(JSON.parse(new TextDecoder().decode(bytes)));
         checks.push({ shard, matches: bytes.byteLength === asset.bytes && hex === asset.sha256, isArray });
       }
       return checks;`,
    );
    expect(buckets.map((bucket) => bucket.shard)).toEqual([...'0123456789abcdef']);
    for (const bucket of buckets) expect(bucket).toEqual({ shard: bucket.shard, matches: true, isArray: true });
  });
});

describe('global search and the entry view in the real window', () => {
  const FIELD = '[data-search="wide"] input';

  /** The keys of the first three hits once the dictionary has answered the current query. */
  async function topThreeAfterTyping(text: string): Promise<string[]> {
    await app().session.typeInto(FIELD, text);
    await app().waitForScript(
      `return document.querySelector(${JSON.stringify(FIELD)}).value === ${JSON.stringify(text)} &&
        document.querySelector('[role=listbox]')?.getAttribute('aria-busy') === 'false'`,
      30000,
    );
    return app().execute<string[]>(`return [...document.querySelectorAll('[role=option]')].slice(0, 3).map((option) => option.dataset.hit)`);
  }

  it('finds ข้าว for "khâao" and for "rice", and opens it with its senses', async () => {
    await app().run(`const session = window.__ORVANA_TEST__.session;
      await session.signUpWithEmail('somchai@example.com', 'khao-pad-42');
      await session.createOnboardingUserProfile(session.getState().user, { firstName: 'Somchai', hasCompletedOnboardingV2: true });`);
    await app().open('/home');
    await app().click(FIELD);

    expect(await topThreeAfterTyping('khâao')).toContain('word:ข้าว');
    await app().click('[aria-label="Clear search"]');
    expect(await topThreeAfterTyping('rice')).toContain('word:ข้าว');
    keepCapture('search-results-rice', await app().screenshot());

    await app().click('[role=option][data-hit="word:ข้าว"]');
    await app().waitForScript('return document.querySelectorAll("[role=dialog] [data-dictionary-entry=\'ข้าว\'] [data-entry] li").length > 0', 30000);
    const entry = await app().execute<{ headword: string; senses: string[]; footer: string }>(`
      const view = document.querySelector('[role=dialog] [data-dictionary-entry]');
      return {
        headword: view.getAttribute('data-dictionary-entry'),
        senses: [...view.querySelectorAll('[data-entry] li strong')].map((strong) => strong.textContent),
        footer: view.querySelector('footer').textContent,
      };`);
    expect(entry.headword).toBe('ข้าว');
    expect(entry.senses).toContain('rice');
    expect(entry.footer).toContain('Orvana Dictionary, written for Orvana');
    expect(entry.footer).toContain('CC BY-SA 4.0');
    keepCapture('dictionary-entry-khao', await app().screenshot());
  });
});

import { afterEach, describe, expect, it } from 'vitest';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { checkBuildConfig, loadBuildConfig } from './loadBuildConfig';

describe('loadBuildConfig', () => {
  let dir = '';
  afterEach(() => dir && rmSync(dir, { recursive: true, force: true }));

  function file(text: string): string {
    dir = mkdtempSync(join(tmpdir(), 'orvana-config-'));
    const path = join(dir, 'orvana.config.json');
    writeFileSync(path, text);
    return path;
  }

  it('configures nothing when the file is absent', () => {
    expect(loadBuildConfig(join(tmpdir(), 'no-such-dir', 'orvana.config.json'))).toEqual({});
  });

  it('keeps only known keys, so host-only settings never reach the page', () => {
    const path = file(
      JSON.stringify({
        signInPageUrl: 'https://example.org/desktop-sign-in.html',
        webPushKey: 'key',
        termsUrl: '',
        hostSecret: 'x',
        firebase: { apiKey: 'a', projectId: 'p', appId: 'i', storageBucket: 'b', extra: 1 },
      }),
    );
    expect(loadBuildConfig(path)).toEqual({
      signInPageUrl: 'https://example.org/desktop-sign-in.html',
      webPushKey: 'key',
      firebase: { apiKey: 'a', projectId: 'p', appId: 'i', storageBucket: 'b' },
    });
  });

  it.each([
    ['not JSON', '{', /not valid JSON/],
    ['a list', '[]', /must hold a JSON object/],
    ['a number where text belongs', '{"termsUrl": 3}', /"termsUrl" must be a string/],
    ['a firebase block without its project', '{"firebase": {"apiKey": "a", "appId": "i"}}', /needs "projectId"/],
  ])('rejects %s with a clear message', (_name, text, message) => {
    expect(() => loadBuildConfig(file(text))).toThrow(message);
  });

  it('names the source in messages', () => {
    expect(() => checkBuildConfig({ firebase: 'x' }, 'cfg')).toThrow('cfg: firebase must be an object.');
  });
});

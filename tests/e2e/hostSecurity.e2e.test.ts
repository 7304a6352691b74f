// What the host keeps out: other origins in the view, scripts the page did not ship, hostile calls,
// and other users reading the app's data.
import { chmodSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { useApp } from './harness';

const { app, restart } = useApp();

describe('navigation', () => {
  it('never leaves its own origin, for a blank page, a data page or a site, and keeps its bridge', async () => {
    await app().execute('window.__stillHere = true');
    for (const address of ['about:blank', 'data:text/html,<p>elsewhere</p>', 'https://example.com/']) {
      await app().execute(`location.href = ${JSON.stringify(address)}`);
      await new Promise((r) => setTimeout(r, 400));
      expect(await app().execute<string>('return location.origin')).toBe('orvana://localhost');
    }
    expect(await app().execute<boolean>('return window.__stillHere === true && !!window.__ORVANA__')).toBe(true);
  });
});

describe('content security policy', () => {
  it('is served with every page and lets the start page run its own inline steps only', async () => {
    const policy = await app().run<string>(`return (await fetch('/index.html')).headers.get('content-security-policy')`);
    expect(policy).toMatch(/^script-src 'self' 'sha256-[A-Za-z0-9+/]+=*'; object-src 'none'; /);
    expect(policy).toContain("; connect-src 'self' http://127.0.0.1:* http://localhost:*; img-src 'self' blob: data:");
    // The pre-paint steps are inline and ran: they leave the boot record and the letter style.
    expect(await app().execute<boolean>(`return !!window.__ORVANA_BOOT__ && document.documentElement.classList.contains('thai-looped')`)).toBe(true);
    const refused = await app().run<{ ran: boolean; violations: string[] }>(`
      const violations = [];
      addEventListener('securitypolicyviolation', (event) => violations.push(event.effectiveDirective));
      window.__injected = false;
      const script = document.createElement('script');
      script.textContent = 'window.__injected = true';
      document.head.append(script);
      const plugin = document.createElement('object');
      plugin.data = '/images/logo.svg';
      document.body.append(plugin);
      try { new Function('return 1')(); } catch { violations.push('eval'); }
      await new Promise((r) => setTimeout(r, 300));
      plugin.remove();
      return { ran: window.__injected, violations };`);
    expect(refused.ran).toBe(false);
    expect(refused.violations).toEqual(expect.arrayContaining(['script-src-elem', 'object-src', 'eval']));
  });

  it('lets the screens load their modules, styles, fonts and pictures without a violation', async () => {
    const seen = await app().run<{ screens: string[]; violations: string[] }>(`
      const violations = [];
      addEventListener('securitypolicyviolation', (event) => violations.push(event.effectiveDirective + ' ' + event.blockedURI));
      const screens = [];
      for (const path of ['/onboarding', '/auth?mode=signIn', '/auth?mode=create', '/welcome']) {
        history.pushState(null, '', path);
        dispatchEvent(new PopStateEvent('popstate'));
        await new Promise((r) => setTimeout(r, 700));
        screens.push(document.querySelector('[data-screen]')?.getAttribute('data-screen') ?? 'none');
      }
      return { screens, violations };`);
    expect(seen.violations).toEqual([]);
    expect(seen.screens.slice(0, 3)).toEqual(['onboarding', 'sign-in', 'sign-in']);
  });

  it('refuses connections to other sites but reaches loopback', async () => {
    const outcome = await app().run<string[]>(`
      const violations = [];
      addEventListener('securitypolicyviolation', (event) => violations.push(event.blockedURI));
      const attempt = async (url) => { try { await fetch(url); return 'answered'; } catch { return 'failed'; } };
      await attempt('https://example.com/data');
      await attempt('http://127.0.0.1:9/');
      await new Promise((r) => setTimeout(r, 200));
      return violations;`);
    expect(outcome).toEqual(['https://example.com/data']);
  });
});

describe('bridge calls', () => {
  it('answers deeply nested or huge calls with an error and keeps answering', async () => {
    // The page's own JSON.stringify gives up near 10,000 levels; a message posted past the bridge
    // script can nest as deep as it likes.
    await expect(
      app().run(`let deep = []; for (let i = 0; i < 5000; i++) deep = [deep];
        return await window.__ORVANA__.invoke('set_title_bar_color', { red: deep });`),
    ).rejects.toThrow('A call may nest at most 64 levels deep.');
    await expect(
      app().run(`return await window.webkit.messageHandlers.orvana.postMessage('{"args":' + '['.repeat(100000) + ']'.repeat(100000) + '}')`),
    ).rejects.toThrow('A call may nest at most 64 levels deep.');
    await expect(
      app().run(`return await window.__ORVANA__.invoke('open_external', { url: 'x'.repeat(2 * 1024 * 1024) })`),
    ).rejects.toThrow('A call may hold at most 1 MiB of JSON.');
    expect(await app().run(`return await window.__ORVANA__.invoke('window_controls')`)).toBeNull();
  });
});

describe('local data', () => {
  it('keeps its data and cache folders to the user, tightening them at start', async () => {
    const folders = ['.local/share/com.orvana.desktop', '.cache/com.orvana.desktop'].map((folder) => join(app().home, folder));
    const mode = (folder: string) => statSync(folder).mode & 0o777;
    expect(folders.map(mode)).toEqual([0o700, 0o700]);
    for (const folder of folders) chmodSync(folder, 0o755);
    await restart();
    expect(folders.map(mode)).toEqual([0o700, 0o700]);
  });
});

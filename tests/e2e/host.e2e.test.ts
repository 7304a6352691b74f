import { spawnSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { request } from 'node:http';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { HOST_BINARY, useApp } from './harness';

const { app, display } = useApp();

function httpGet(port: number, path: string): Promise<{ status: number; location?: string }> {
  return new Promise((resolve, reject) => {
    const req = request({ host: '127.0.0.1', port, path, method: 'GET' }, (res) => {
      res.resume();
      res.on('end', () => resolve({ status: res.statusCode ?? 0, location: res.headers.location }));
    });
    req.on('error', reject);
    req.end();
  });
}

describe('window and start page', () => {
  it('serves the embedded start page in a 1280 × 832 page area', async () => {
    expect(await app().execute<string>('return document.title')).toBe('Orvana: Real-time Conversation Practice');
    // The start page is index.html; its route table sends a fresh installation to onboarding.
    await app().waitForScript('return location.href === "orvana://localhost/onboarding"');
    expect(await app().execute<number[]>('return [window.innerWidth, window.innerHeight]')).toEqual([1280, 832]);
  });

  it('reloading a deep path yields the start page, which routes it', async () => {
    await app().open('/lessons/1.3?tab=worksheet');
    await app().waitForScript('return !!document.querySelector("[data-screen=sign-in]")');
    expect(await app().execute<string>('return location.pathname + location.search')).toBe('/auth?mode=signIn');
  });

  it('lets the next page write the storage that the page it replaced was still writing', async () => {
    const openHeld = `new Promise((ok, no) => { const r = indexedDB.open('held', 1);
      r.onupgradeneeded = () => r.result.createObjectStore('s'); r.onsuccess = () => ok(r.result); r.onerror = () => no(r.error); })`;
    // An endless chain of puts keeps one transaction open for as long as the page lives.
    await app().run(`const store = (await ${openHeld}).transaction('s', 'readwrite').objectStore('s');
      const spin = () => (store.put(Date.now(), 'k').onsuccess = spin); spin();`);
    await app().open('/auth?mode=signIn');
    const outcome = await app().run<string>(`const t = (await ${openHeld}).transaction('s', 'readwrite');
      t.objectStore('s').put(1, 'k');
      return await Promise.race([new Promise((ok) => (t.oncomplete = () => ok('written'))), new Promise((ok) => setTimeout(() => ok('blocked'), 5000))]);`);
    expect(outcome).toBe('written');
  });

  it('cannot be shrunk below 390 × 640 and tells the page about resizes', async () => {
    await app().run(`window.__resizes = []; window.__ORVANA__.listen('window-controls', (p) => window.__resizes.push(p));`);
    await app().session.setWindowRect({ width: 200, height: 200 });
    await app().waitForScript('return window.__resizes.length > 0');
    const [width, height] = await app().execute<number[]>('return [window.innerWidth, window.innerHeight]');
    expect(width).toBeGreaterThanOrEqual(390);
    expect(height).toBeGreaterThanOrEqual(640);
    expect(await app().execute<unknown[]>('return window.__resizes')).toSatisfy((events: unknown[]) =>
      events.every((p) => p === null),
    );
    await app().session.setWindowRect({ width: 1280, height: 900 });
  });

});

describe('commands', () => {
  it('window_controls answers null', async () => {
    expect(await app().run(`return await window.__ORVANA__.invoke('window_controls')`)).toBeNull();
  });

  it('refuses bad arguments, naming them, and names differing in case', async () => {
    await expect(app().run(`return await window.__ORVANA__.invoke('set_title_bar_color', { red: 1, green: 2 })`)).rejects.toThrow(
      'Command set_title_bar_color: argument `blue` is missing.',
    );
    await expect(app().run(`return await window.__ORVANA__.invoke('set_title_bar_color', { red: 1, green: 2, blue: 300 })`)).rejects.toThrow(
      'argument `blue` must be an integer from 0 to 255',
    );
    for (const name of ['Window_Controls', 'WINDOW_CONTROLS', 'window_controls ', '', 'set_window_size', 'eval']) {
      await expect(app().run(`return await window.__ORVANA__.invoke(${JSON.stringify(name)})`)).rejects.toThrow('not allowed');
    }
    await expect(app().run(`return await window.__ORVANA__.invoke('start_sign_in_listener', {})`)).rejects.toThrow(
      'Command start_sign_in_listener: argument `doneUrl` is missing.',
    );
  });

  it('refuses messages that do not come from the injected bridge', async () => {
    await expect(
      app().run(`return await window.webkit.messageHandlers.orvana.postMessage(JSON.stringify({ name: 'window_controls', args: {} }))`),
    ).rejects.toThrow("Calls are accepted only from Orvana's own pages.");
  });

  it('opens no external address when none is configured', async () => {
    for (const url of ['https://example.com/', '', '*']) {
      await expect(app().run(`return await window.__ORVANA__.openExternal(${JSON.stringify(url)})`)).rejects.toThrow('not allowed');
    }
  });
});

describe('title bar', () => {
  // The header bar sits above the page; sample inside it, clear of the title text and buttons.
  async function barPixel(): Promise<[number, number, number]> {
    const rect = await app().session.windowRect();
    return display().pixel(rect.x + 40, rect.y + 12);
  }

  it('repaints in the page colour without moving the page prefers-color-scheme', async () => {
    const before = await app().execute<boolean>(`return matchMedia('(prefers-color-scheme: dark)').matches`);
    await app().run(`await window.__ORVANA__.invoke('set_title_bar_color', { red: 248, green: 245, blue: 238 })`);
    await new Promise((r) => setTimeout(r, 300));
    expect(await barPixel()).toEqual([248, 245, 238]);
    expect(await app().execute<boolean>(`return matchMedia('(prefers-color-scheme: dark)').matches`)).toBe(before);

    await app().run(`await window.__ORVANA__.invoke('set_title_bar_color', { red: 22, green: 22, blue: 22 })`);
    await new Promise((r) => setTimeout(r, 300));
    expect(await barPixel()).toEqual([22, 22, 22]);
    expect(await app().execute<boolean>(`return matchMedia('(prefers-color-scheme: dark)').matches`)).toBe(before);
  });

  it('follows the theme-color meta element', async () => {
    await app().execute(`document.querySelector('meta[name="theme-color"]').content = 'oklch(0.97 0.01 90)'`);
    await new Promise((r) => setTimeout(r, 400));
    expect(await barPixel()).toEqual([248, 245, 238]);
    await app().execute(`document.querySelector('meta[name="theme-color"]').content = '#1A1A1A'`);
    await new Promise((r) => setTimeout(r, 400));
    expect(await barPixel()).toEqual([26, 26, 26]);
  });
});

describe('sign-in listener', () => {
  const doneUrl = 'https://app.example/desktop-sign-in.html?done=1&lang=en';
  const state = '0b6f5e2a-3c1d-4e8f-9a7b-2c4d6e8f0a1b';
  const start = (attemptState: string) =>
    app().run<number>(`return await window.__ORVANA__.invoke('start_sign_in_listener', { doneUrl: ${JSON.stringify(doneUrl)}, state: ${JSON.stringify(attemptState)} });`);

  it('forwards only the callback with its state to the page and redirects the browser', async () => {
    await app().run(`window.__signIn = []; window.__ORVANA__.listen('desktop-sign-in', (target) => window.__signIn.push(target));`);
    const port = await start(state);
    expect(port).toBeGreaterThan(0);
    expect(port).toBeLessThan(65536);

    expect((await httpGet(port, '/favicon.ico')).status).toBe(404);
    expect((await httpGet(port, '/callback?state=someone-elses-state-value&credential=x')).status).toBe(404);
    const target = `/callback?state=${state}&credential=%7B%22a%22%3A1%7D`;
    expect(await httpGet(port, target)).toEqual({ status: 302, location: doneUrl });
    await app().waitForScript('return window.__signIn.length === 1');
    expect(await app().execute<string[]>('return window.__signIn')).toEqual([target]);
    await expect(httpGet(port, target)).rejects.toThrow(/ECONNREFUSED/);
  });

  it('ends the previous listener when a new attempt starts', async () => {
    const first = await start(state);
    const second = await start(state);
    await expect(httpGet(first, `/callback?state=${state}`)).rejects.toThrow(/ECONNREFUSED/);
    expect((await httpGet(second, `/callback?state=${state}`)).status).toBe(302);
  });

  it('refuses a plain-http return page and a missing or short state', async () => {
    await expect(
      app().run(`return await window.__ORVANA__.invoke('start_sign_in_listener', { doneUrl: 'http://app.example/', state: '${state}' })`),
    ).rejects.toThrow('Invalid sign-in return page.');
    await expect(start('short')).rejects.toThrow('Invalid sign-in state.');
    await expect(
      app().run(`return await window.__ORVANA__.invoke('start_sign_in_listener', { doneUrl: '${doneUrl}' })`),
    ).rejects.toThrow('Command start_sign_in_listener: argument `state` is missing.');
  });
});

describe('page permissions and downloads', () => {
  it('records the microphone: under automation a stand-in device gives a real audio track', async () => {
    const recording = await app().run<{ label: string; mimeType: string; bytes: number; box: string }>(`
      const stream = await navigator.mediaDevices.getUserMedia({ audio: true });
      const [track] = stream.getAudioTracks();
      const recorder = new MediaRecorder(stream);
      const chunks = [];
      recorder.ondataavailable = (event) => chunks.push(event.data);
      const stopped = new Promise((resolve) => (recorder.onstop = resolve));
      // Sound arrives once the capture pipeline has started, which takes longer on a busy machine.
      recorder.start(250);
      const bytes = () => chunks.reduce((sum, chunk) => sum + chunk.size, 0);
      for (let waited = 0; bytes() < 4000 && waited < 10000; waited += 250) await new Promise((resolve) => setTimeout(resolve, 250));
      recorder.stop();
      await stopped;
      stream.getTracks().forEach((t) => t.stop());
      const blob = new Blob(chunks);
      const box = new TextDecoder().decode(await blob.slice(4, 8).arrayBuffer());
      return { label: track.label, mimeType: recorder.mimeType, bytes: blob.size, box };`);
    expect(recording.label).toMatch(/^Mock audio device/);
    expect(recording.mimeType).toMatch(/^audio\/mp4/);
    expect(recording.box).toBe('ftyp');  // an MP4 file
    expect(recording.bytes).toBeGreaterThan(4000);  // sound, beyond the file's headers
  });

  it('pre-grants notifications to our origin', async () => {
    expect(await app().execute<string>('return Notification.permission')).toBe('granted');
  });

  const save = (name: string) =>
    app().run<string>(
      `const saved = new Promise((resolve) => addEventListener('orvana-download-saved', (e) => resolve(e.detail), { once: true }));
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob(['{"ok":true}'], { type: 'application/json' }));
      link.download = args[0];
      document.body.append(link);
      link.click();
      link.remove();
      return await saved;`,
      name,
    );

  it('saves downloads in the Downloads folder without overwriting', async () => {
    const first = await save('orvana-data.json');
    const second = await save('orvana-data.json');
    const folder = join(app().home, 'Downloads');
    expect(first).toBe(join(folder, 'orvana-data.json'));
    expect(second).toBe(join(folder, 'orvana-data (1).json'));
    expect(readdirSync(folder).sort()).toEqual(['orvana-data (1).json', 'orvana-data.json']);
    expect(readFileSync(first, 'utf8')).toBe('{"ok":true}');
  });

  it('saves and reports a download whose name holds a broken character', async () => {
    const reported = await save('broken-\uD800-name.json');
    expect(reported).toBe(join(app().home, 'Downloads', 'broken-\uFFFD-name.json'));
    expect(readdirSync(join(app().home, 'Downloads'))).toContain('broken-\uFFFD-name.json');
    expect(await app().run(`return await window.__ORVANA__.invoke('window_controls')`)).toBeNull();
  });
});

describe('start-up failure', () => {
  it('exits with a clear message and a failure status when there is no display', () => {
    const env = { ...process.env };
    delete env.DISPLAY;
    delete env.WAYLAND_DISPLAY;
    const result = spawnSync(HOST_BINARY, [], { env, timeout: 20000 });
    expect(result.status).toBe(1);
    expect(result.stderr.toString()).toContain('Orvana could not start: no display is available for its window.');
  });
});

// A minimal W3C WebDriver client: just the calls our end-to-end tests use.

export class WebDriverError extends Error {
  constructor(
    readonly code: string,
    message: string,
  ) {
    super(`${code}: ${message}`);
  }
}

const ELEMENT_KEY = 'element-6066-11e4-a52e-4f735466cecf';

export class WebDriverSession {
  private constructor(
    private readonly base: string,
    readonly id: string,
  ) {}

  static async create(base: string, capabilities: Record<string, unknown>): Promise<WebDriverSession> {
    const value = await request<{ sessionId: string }>(base, 'POST', '/session', { capabilities });
    return new WebDriverSession(base, value.sessionId);
  }

  private call<T>(method: string, path: string, body?: unknown): Promise<T> {
    return request<T>(this.base, method, `/session/${this.id}${path}`, body);
  }

  navigate(url: string): Promise<void> {
    return this.call('POST', '/url', { url });
  }

  currentUrl(): Promise<string> {
    return this.call('GET', '/url');
  }

  /** Runs `script` as a function body; `arguments` holds `args`. */
  execute<T>(script: string, args: unknown[] = []): Promise<T> {
    return this.call('POST', '/execute/sync', { script, args });
  }

  /** Runs `script` as a function body whose last argument is the completion callback. */
  executeAsync<T>(script: string, args: unknown[] = []): Promise<T> {
    return this.call('POST', '/execute/async', { script, args });
  }

  async findElement(selector: string): Promise<string> {
    const value = await this.call<Record<string, string>>('POST', '/element', { using: 'css selector', value: selector });
    return value[ELEMENT_KEY]!;
  }

  async click(selector: string): Promise<void> {
    const element = await this.findElement(selector);
    await this.call('POST', `/element/${element}/click`, {});
  }

  async typeInto(selector: string, text: string): Promise<void> {
    const element = await this.findElement(selector);
    await this.call('POST', `/element/${element}/value`, { text });
  }

  /** Presses and releases each key in turn, at whatever has focus (WebDriver key codes such as "\uE004" for Tab). */
  async pressKeys(keys: string): Promise<void> {
    const actions = [...keys].flatMap((value) => [
      { type: 'keyDown', value },
      { type: 'keyUp', value },
    ]);
    await this.call('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  async screenshot(): Promise<Buffer> {
    return Buffer.from(await this.call<string>('GET', '/screenshot'), 'base64');
  }

  setWindowRect(rect: { width?: number; height?: number; x?: number; y?: number }): Promise<unknown> {
    return this.call('POST', '/window/rect', rect);
  }

  windowRect(): Promise<{ x: number; y: number; width: number; height: number }> {
    return this.call('GET', '/window/rect');
  }

  async delete(): Promise<void> {
    await this.call('DELETE', '');
  }
}

async function request<T>(base: string, method: string, path: string, body?: unknown): Promise<T> {
  const response = await fetch(base + path, {
    method,
    headers: body === undefined ? {} : { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const json = (await response.json()) as { value: T & { error?: string; message?: string } };
  if (!response.ok) throw new WebDriverError(json.value?.error ?? String(response.status), json.value?.message ?? '');
  return json.value;
}

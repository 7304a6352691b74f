/** What one window tells the others that share its local database. */
export type ChannelMessage = { readonly type: 'documents'; readonly paths: readonly string[] } | { readonly type: 'session' };

type Handler = (message: ChannelMessage) => void;

/** Messages between windows of the app over BroadcastChannel (a window does not hear itself). */
export class LocalChannel {
  private readonly channel: BroadcastChannel | null;
  private readonly handlers = new Set<Handler>();

  constructor(name: string) {
    this.channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(name) : null;
    if (this.channel) this.channel.onmessage = (event: MessageEvent<ChannelMessage>) => this.handlers.forEach((handler) => handler(event.data));
  }

  post(message: ChannelMessage): void {
    this.channel?.postMessage(message);
  }

  subscribe(handler: Handler): () => void {
    this.handlers.add(handler);
    return () => this.handlers.delete(handler);
  }

  close(): void {
    this.handlers.clear();
    this.channel?.close();
  }
}

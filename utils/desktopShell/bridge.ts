// The host's bridge, present only when the page runs inside the desktop shell.

export interface DesktopBridge {
  invoke<T = unknown>(name: string, args?: Record<string, unknown>): Promise<T>;
  listen(name: string, handler: (payload: unknown) => void): () => void;
  startDragging(): Promise<void>;
  toggleMaximize(): Promise<void>;
  openExternal(url: string): Promise<void>;
}

export interface WindowControls {
  x: number;
  y: number;
  width: number;
  height: number;
}

declare global {
  interface Window {
    __ORVANA__?: DesktopBridge;
  }
}

export function desktopBridge(): DesktopBridge | null {
  return typeof window !== 'undefined' ? (window.__ORVANA__ ?? null) : null;
}

export function isDesktopShell(): boolean {
  return desktopBridge() !== null;
}

import type { DesktopBridge } from './bridge';

/** Converts any CSS colour (oklch() included) to 8-bit sRGB the way the browser paints it. */
export function cssColorToRgb(color: string): [number, number, number] | null {
  const canvas = document.createElement('canvas');
  canvas.width = 1;
  canvas.height = 1;
  const context = canvas.getContext('2d', { willReadFrequently: true });
  if (!context) return null;
  context.fillStyle = '#000000';
  context.fillStyle = color;
  context.fillRect(0, 0, 1, 1);
  const [red, green, blue] = context.getImageData(0, 0, 1, 1).data;
  return [red!, green!, blue!];
}

/**
 * Keeps the host's title bar in the colour of the page's theme-color meta element, now and
 * whenever its content changes. Returns a function that stops following.
 */
export function syncTitleBarColor(bridge: DesktopBridge, doc: Document = document): () => void {
  const meta = doc.querySelector<HTMLMetaElement>('meta[name="theme-color"]');
  if (!meta) return () => undefined;

  const paint = () => {
    const rgb = cssColorToRgb(meta.content);
    if (!rgb) return;
    const [red, green, blue] = rgb;
    bridge.invoke('set_title_bar_color', { red, green, blue }).catch((error: unknown) => {
      console.warn('Title bar colour update failed.', error);
    });
  };
  paint();
  const observer = new MutationObserver(paint);
  observer.observe(meta, { attributes: true, attributeFilter: ['content'] });
  return () => observer.disconnect();
}

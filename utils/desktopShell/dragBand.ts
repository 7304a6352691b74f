import type { DesktopBridge } from './bridge';

const INTERACTIVE =
  'button, a, input, textarea, select, label, summary, video, canvas, iframe, ' +
  '[role="button"], [role="slider"], [role="tab"], [contenteditable]:not([contenteditable="false"]), [draggable="true"]';

function isInteractive(target: EventTarget | null): boolean {
  return target instanceof Element && target.closest(INTERACTIVE) !== null;
}

/**
 * Makes the band at the top of the page (of height `bandHeight()`) drag the window, and a
 * double click in it toggle maximize. Returns a function that removes the handlers.
 */
export function installDragBand(bridge: DesktopBridge, bandHeight: () => number, target: Window = window): () => void {
  let recorded: { x: number; y: number } | null = null;

  const qualifies = (event: PointerEvent) =>
    event.button === 0 && event.clientY <= bandHeight() && !isInteractive(event.target);

  const onDown = (event: PointerEvent) => {
    if (!qualifies(event)) return;
    event.preventDefault();
    if (event.detail === 2) {
      recorded = { x: event.clientX, y: event.clientY };
    } else {
      void bridge.startDragging().catch(() => undefined);
    }
  };
  const onUp = (event: PointerEvent) => {
    const position = recorded;
    recorded = null;
    if (position && qualifies(event) && event.clientX === position.x && event.clientY === position.y) {
      void bridge.toggleMaximize().catch(() => undefined);
    }
  };

  target.addEventListener('pointerdown', onDown);
  target.addEventListener('pointerup', onUp);
  return () => {
    target.removeEventListener('pointerdown', onDown);
    target.removeEventListener('pointerup', onUp);
  };
}

// @vitest-environment happy-dom
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { DesktopBridge } from './bridge';
import { installDragBand } from './dragBand';

function fakeBridge() {
  return {
    invoke: vi.fn(),
    listen: vi.fn(),
    startDragging: vi.fn(async () => undefined),
    toggleMaximize: vi.fn(async () => undefined),
    openExternal: vi.fn(),
  } satisfies DesktopBridge;
}

function press(type: 'pointerdown' | 'pointerup', target: Element, init: Partial<PointerEventInit & { detail: number }>) {
  const event = new PointerEvent(type, { bubbles: true, cancelable: true, button: 0, clientX: 10, clientY: 10, ...init });
  if (init.detail !== undefined) Object.defineProperty(event, 'detail', { value: init.detail });
  target.dispatchEvent(event);
  return event;
}

describe('installDragBand', () => {
  let bridge: ReturnType<typeof fakeBridge>;
  let band: HTMLElement;
  let remove: () => void;

  beforeEach(() => {
    document.body.innerHTML = '<header><span id="band">Title</span><button id="b">x</button><div role="tab" id="tab"></div></header>';
    band = document.getElementById('band')!;
    bridge = fakeBridge();
    remove?.();
    remove = installDragBand(bridge, () => 40);
  });

  it('drags on a primary press inside the band, outside interactive elements', () => {
    const event = press('pointerdown', band, { detail: 1 });
    expect(event.defaultPrevented).toBe(true);
    expect(bridge.startDragging).toHaveBeenCalledTimes(1);
  });

  it('ignores presses below the band, on controls, or with another button', () => {
    press('pointerdown', band, { clientY: 41, detail: 1 });
    press('pointerdown', document.getElementById('b')!, { detail: 1 });
    press('pointerdown', document.getElementById('tab')!, { detail: 1 });
    press('pointerdown', band, { button: 2, detail: 1 });
    expect(bridge.startDragging).not.toHaveBeenCalled();
  });

  it('toggles maximize on a double click released where it was pressed', () => {
    press('pointerdown', band, { detail: 2, clientX: 20 });
    press('pointerup', band, { clientX: 20 });
    expect(bridge.toggleMaximize).toHaveBeenCalledTimes(1);

    press('pointerdown', band, { detail: 2, clientX: 20 });
    press('pointerup', band, { clientX: 25 });
    press('pointerup', band, { clientX: 20 }); // the recorded position was cleared by the last release
    expect(bridge.toggleMaximize).toHaveBeenCalledTimes(1);
    expect(bridge.startDragging).not.toHaveBeenCalled();
  });
});

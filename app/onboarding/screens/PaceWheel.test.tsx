// @vitest-environment happy-dom
import { act, useState } from 'react';
import { beforeEach, describe, expect, it } from 'vitest';
import { enterValue, useTestRoot } from '../../../utils/testing/testRoot';
import { PaceWheel } from './PaceWheel';

const POSITIONS = Array.from({ length: 10 }, (_, i) => ({ key: String(i), major: i % 3 === 0, label: `${i}` }));
const { container, render } = useTestRoot();
let chosen: number[];

function Harness() {
  const [index, setIndex] = useState(4);
  return (
    <PaceWheel
      positions={POSITIONS}
      index={index}
      recommendedIndex={2}
      dimmed={false}
      label="Time frame"
      valueText={`position ${index}`}
      onChange={(next) => {
        chosen.push(next);
        setIndex(next);
      }}
    />
  );
}

const wheel = () => container().querySelector('[role="presentation"]')!;
const range = () => container().querySelector<HTMLInputElement>('input[type="range"]')!;
const pointer = (type: string, clientX: number) =>
  act(() => void wheel().dispatchEvent(new PointerEvent(type, { pointerId: 1, button: 0, clientX, bubbles: true })));
const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

describe('pace wheel', () => {
  beforeEach(() => {
    chosen = [];
    render(<Harness />);
  });

  it('carries its value on the range control for the keyboard and assistive technology', () => {
    expect(range().value).toBe('4');
    expect(range().getAttribute('aria-valuetext')).toBe('position 4');
    enterValue(range(), '5');
    expect(chosen).toEqual([5]);
  });

  it('steps once per notch of the mouse wheel, in either direction, and stops at the ends', () => {
    const scroll = (deltaY: number) => act(() => void wheel().dispatchEvent(new WheelEvent('wheel', { deltaY, bubbles: true, cancelable: true })));
    scroll(40);
    scroll(20);
    scroll(20);
    expect(chosen).toEqual([5, 6]);
    for (let i = 0; i < 12; i++) scroll(-120);
    expect(chosen.at(-1)).toBe(0);
    expect(range().value).toBe('0');
  });

  it('follows a drag position by position and settles where a slow release leaves it', async () => {
    pointer('pointerdown', 500);
    pointer('pointermove', 468);
    pointer('pointermove', 372);
    await pause(150);
    pointer('pointerup', 372);
    // 128 px to the left is two positions on.
    expect(chosen).toEqual([5, 6]);
    expect(range().value).toBe('6');
  });
});

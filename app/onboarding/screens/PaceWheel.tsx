import { useEffect, useRef, useState, type PointerEvent as ReactPointerEvent } from 'react';
import { clampIndex, indexAtOffset, releaseVelocity, restingIndex } from '../paceWheel';
import styles from './PaceWheel.module.css';

const SPACING = 64;
/** Wheel movement (px) that counts as one step. */
const WHEEL_STEP = 40;

export interface WheelPosition {
  key: string;
  major: boolean;
  /** Shown under major ticks. */
  label: string;
}

interface Drag {
  pointerId: number;
  startX: number;
  startOffset: number;
  samples: Array<[number, number]>;
}

/** A small buzz per step where the device can; a no-op elsewhere. */
function haptic(): void {
  if (typeof navigator.vibrate === 'function') navigator.vibrate(6);
}

/**
 * A horizontal dial over evenly spaced positions: drag it (it glides on with the release speed),
 * scroll it, or use the arrow keys on the range control underneath, which carries its value for
 * assistive technology.
 */
export function PaceWheel({
  positions,
  index,
  recommendedIndex,
  dimmed,
  label,
  valueText,
  onChange,
}: {
  positions: readonly WheelPosition[];
  index: number;
  recommendedIndex: number;
  dimmed: boolean;
  label: string;
  valueText: string;
  onChange: (index: number) => void;
}) {
  const count = positions.length;
  const [dragOffset, setDragOffset] = useState<number | null>(null);
  const drag = useRef<Drag | null>(null);
  const wheelRef = useRef<HTMLDivElement>(null);
  const rangeRef = useRef<HTMLInputElement>(null);
  const latest = useRef({ index, onChange });
  latest.current = { index, onChange };

  const select = (next: number) => {
    const clamped = clampIndex(next, count);
    if (clamped !== latest.current.index) {
      haptic();
      latest.current.onChange(clamped);
      latest.current.index = clamped;
    }
  };

  // React's wheel handlers are passive; this one must keep the page from scrolling.
  useEffect(() => {
    const element = wheelRef.current;
    if (!element) return;
    let pending = 0;
    const onWheel = (event: WheelEvent) => {
      event.preventDefault();
      pending += Math.abs(event.deltaX) > Math.abs(event.deltaY) ? event.deltaX : event.deltaY;
      const steps = Math.trunc(pending / WHEEL_STEP);
      if (steps !== 0) {
        pending -= steps * WHEEL_STEP;
        const next = clampIndex(latest.current.index + steps, count);
        if (next !== latest.current.index) {
          haptic();
          latest.current.onChange(next);
          latest.current.index = next;
        }
      }
    };
    element.addEventListener('wheel', onWheel, { passive: false });
    return () => element.removeEventListener('wheel', onWheel);
  }, [count]);

  const onPointerDown = (event: ReactPointerEvent<HTMLDivElement>) => {
    if (event.button !== 0) return;
    rangeRef.current?.focus({ preventScroll: true });
    event.currentTarget.setPointerCapture(event.pointerId);
    const startOffset = index * SPACING;
    drag.current = { pointerId: event.pointerId, startX: event.clientX, startOffset, samples: [[event.timeStamp, event.clientX]] };
    setDragOffset(startOffset);
  };

  const onPointerMove = (event: ReactPointerEvent<HTMLDivElement>) => {
    const current = drag.current;
    if (!current || current.pointerId !== event.pointerId) return;
    current.samples.push([event.timeStamp, event.clientX]);
    if (current.samples.length > 12) current.samples.shift();
    const max = (count - 1) * SPACING;
    const raw = current.startOffset - (event.clientX - current.startX);
    // Past either end the dial gives way at a third of the pointer's travel.
    const offset = raw < 0 ? raw / 3 : raw > max ? max + (raw - max) / 3 : raw;
    setDragOffset(offset);
    select(indexAtOffset(offset, SPACING, count));
  };

  const onPointerUp = (event: ReactPointerEvent<HTMLDivElement>) => {
    const current = drag.current;
    if (!current || current.pointerId !== event.pointerId) return;
    drag.current = null;
    // The release is a sample too: a pointer held still before letting go has no speed left.
    current.samples.push([event.timeStamp, event.clientX]);
    const offset = dragOffset ?? index * SPACING;
    // Dragging left moves to later positions, so the offset runs against the pointer.
    const velocity = -releaseVelocity(current.samples);
    select(restingIndex(offset, velocity, SPACING, count));
    setDragOffset(null);
  };

  const offset = dragOffset ?? index * SPACING;
  return (
    <div
      ref={wheelRef}
      className={`${styles.wheel} ${dimmed ? styles.dimmed : ''}`}
      role="presentation"
      onPointerDown={onPointerDown}
      onPointerMove={onPointerMove}
      onPointerUp={onPointerUp}
      onPointerCancel={onPointerUp}
    >
      <div className={`${styles.track} ${dragOffset === null ? styles.settling : ''}`} style={{ transform: `translateX(${-offset}px)` }}>
        {positions.map((position, i) => (
          <div key={position.key}>
            <span className={`${styles.tick} ${position.major ? styles.major : ''}`} style={{ left: i * SPACING }} />
            {position.major && (
              <span className={styles.tickLabel} style={{ left: i * SPACING }}>
                {position.label}
              </span>
            )}
            {i === recommendedIndex && <span className={styles.recommendedDot} style={{ left: i * SPACING }} />}
          </div>
        ))}
      </div>
      <span className={styles.pointer} />
      <input
        ref={rangeRef}
        className={styles.range}
        type="range"
        min={0}
        max={count - 1}
        step={1}
        value={index}
        aria-label={label}
        aria-valuetext={valueText}
        onChange={(event) => select(Number(event.target.value))}
      />
    </div>
  );
}

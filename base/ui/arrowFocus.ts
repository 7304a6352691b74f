// Arrow-key movement inside a group of buttons (options, columns, word banks): the group's
// key handler moves focus to the previous or next enabled item, wrapping round, and Home and
// End go to the ends. Enter and Space stay with the buttons themselves.
import type { KeyboardEvent } from 'react';

/** Marks an element as one stop of its arrow group. */
export const ARROW_ITEM = { 'data-arrow-item': '' } as const;

export type ArrowAxis = 'vertical' | 'horizontal' | 'both';

const STEPS: Record<ArrowAxis, Record<string, number>> = {
  vertical: { ArrowUp: -1, ArrowDown: 1 },
  horizontal: { ArrowLeft: -1, ArrowRight: 1 },
  both: { ArrowUp: -1, ArrowLeft: -1, ArrowDown: 1, ArrowRight: 1 },
};

/** The group's `onKeyDown`: moves focus among its `ARROW_ITEM`s along the axis. */
export function moveFocusWithArrows(event: KeyboardEvent<HTMLElement>, axis: ArrowAxis = 'both'): void {
  if (event.altKey || event.ctrlKey || event.metaKey) return;
  const items = [...event.currentTarget.querySelectorAll<HTMLElement>('[data-arrow-item]:not(:disabled)')];
  const current = items.indexOf(document.activeElement as HTMLElement);
  if (current === -1 || items.length === 0) return;
  let next: number;
  if (event.key === 'Home') next = 0;
  else if (event.key === 'End') next = items.length - 1;
  else {
    const step = STEPS[axis][event.key];
    if (step === undefined) return;
    next = (current + step + items.length) % items.length;
  }
  event.preventDefault();
  event.stopPropagation();
  items[next]!.focus();
}

/** Roving tab stop: only the active item (or the first, when none is) is reached with Tab. */
export function rovingTabIndex(index: number, activeIndex: number | null): 0 | -1 {
  return index === (activeIndex ?? 0) ? 0 : -1;
}

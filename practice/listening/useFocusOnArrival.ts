import { useEffect, useRef } from 'react';

/**
 * Focuses the element when it appears in place of the control the learner was on (a button
 * replaced by its result), so that the keyboard carries on from there instead of the page start.
 */
export function useFocusOnArrival<T extends HTMLElement>() {
  const element = useRef<T>(null);
  useEffect(() => {
    const active = document.activeElement;
    if (!active || active === document.body) element.current?.focus();
  }, []);
  return element;
}

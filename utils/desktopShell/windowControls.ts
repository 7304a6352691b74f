import type { WindowControls } from './bridge';

const MEMBERS = ['x', 'y', 'width', 'height'] as const;

function isWindowControls(value: unknown): value is WindowControls {
  return (
    typeof value === 'object' &&
    value !== null &&
    MEMBERS.every((m) => typeof (value as Record<string, unknown>)[m] === 'number')
  );
}

/**
 * Applies a window-control geometry (or its absence) to the root element and returns the
 * height of the drag band: 2 × y + height for a geometry, 0 for none.
 */
export function applyWindowControls(payload: unknown, root: HTMLElement = document.documentElement): number {
  const geometry = isWindowControls(payload) ? payload : null;
  for (const member of MEMBERS) {
    const property = `--window-controls-${member}`;
    if (geometry) root.style.setProperty(property, `${geometry[member]}px`);
    else root.style.removeProperty(property);
  }
  if (geometry) root.setAttribute('data-window-controls', '');
  else root.removeAttribute('data-window-controls');
  return geometry ? 2 * geometry.y + geometry.height : 0;
}

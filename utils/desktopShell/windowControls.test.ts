// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { applyWindowControls } from './windowControls';

describe('applyWindowControls', () => {
  it('sets the four properties and the attribute for a geometry, and the band height', () => {
    const root = document.createElement('div');
    const band = applyWindowControls({ x: 1180, y: 8, width: 92, height: 28 }, root);
    expect(band).toBe(44);
    expect(root.style.getPropertyValue('--window-controls-x')).toBe('1180px');
    expect(root.style.getPropertyValue('--window-controls-y')).toBe('8px');
    expect(root.style.getPropertyValue('--window-controls-width')).toBe('92px');
    expect(root.style.getPropertyValue('--window-controls-height')).toBe('28px');
    expect(root.hasAttribute('data-window-controls')).toBe(true);
  });

  it('clears everything for null or a malformed payload', () => {
    for (const payload of [null, undefined, { x: 1, y: 2, width: 3 }, 'x']) {
      const root = document.createElement('div');
      applyWindowControls({ x: 1, y: 2, width: 3, height: 4 }, root);
      expect(applyWindowControls(payload, root)).toBe(0);
      expect(root.style.getPropertyValue('--window-controls-x')).toBe('');
      expect(root.style.getPropertyValue('--window-controls-height')).toBe('');
      expect(root.hasAttribute('data-window-controls')).toBe(false);
    }
  });
});

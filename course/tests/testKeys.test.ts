// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { testKeyAction } from './testKeys';

function on(tag: string, attributes: Record<string, string> = {}): Element {
  const element = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
  return element;
}
const press = (key: string, target: Element = document.body, extra: Partial<KeyboardEvent> = {}) =>
  testKeyAction({ key, target, ctrlKey: false, altKey: false, metaKey: false, isComposing: false, repeat: false, ...extra } as KeyboardEvent, 3);

describe('test keys', () => {
  it.each([
    ['2', document.body, { kind: 'choose', option: 1 }],
    ['c', document.body, { kind: 'choose', option: 2 }],
    ['A', document.body, { kind: 'choose', option: 0 }],
    ['4', document.body, null],
    ['d', document.body, null],
    ['Enter', document.body, { kind: 'next' }],
    ['Enter', on('button'), null],
    ['Enter', on('button', { role: 'radio', 'aria-checked': 'false' }), null],
    ['Enter', on('button', { role: 'radio', 'aria-checked': 'true' }), { kind: 'next' }],
    ['2', on('input'), null],
    ['Enter', on('input'), null],
    ['Escape', on('input'), { kind: 'exit' }],
    ['Escape', document.body, { kind: 'exit' }],
  ])('%s on %s', (key, target, action) => {
    expect(press(key, target)).toEqual(action);
  });

  it('leaves keys with modifiers, repeats and composition alone', () => {
    expect(press('1', document.body, { ctrlKey: true })).toBeNull();
    expect(press('1', document.body, { repeat: true })).toBeNull();
    expect(press('Enter', document.body, { isComposing: true })).toBeNull();
  });
});

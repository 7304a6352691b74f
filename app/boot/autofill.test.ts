// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from 'vitest';
import { installAutofillGuard } from './autofill';

let uninstall: (() => void) | null = null;
afterEach(() => {
  uninstall?.();
  document.body.innerHTML = '';
});

const field = (selector: string) => document.querySelector(selector) as HTMLInputElement;

describe('the autofill rule', () => {
  it('marks text fields and forms, renames revealing and nameless fields, keeps other names', () => {
    document.body.innerHTML = `<form id="f">
      <input id="plain" name="lessonSearch"><input id="mail" type="email" name="email"><input id="nameless">
      <textarea id="notes" name="notes" inputmode="numeric"></textarea></form>`;
    uninstall = installAutofillGuard(document);
    expect(document.getElementById('f')!.getAttribute('autocomplete')).toBe('off');
    const plain = field('#plain');
    expect(plain.name).toBe('lessonSearch');
    for (const [attribute, value] of [['autocomplete', 'off'], ['autocorrect', 'off'], ['autocapitalize', 'off'], ['inputmode', 'text'], ['data-form-type', 'other'], ['data-lpignore', 'true'], ['data-1p-ignore', 'true'], ['data-bwignore', 'true']]) {
      expect(plain.getAttribute(attribute!), attribute).toBe(value);
    }
    expect(plain.spellcheck).toBe(false);
    expect(field('#mail').name).toMatch(/^_naf_[0-9a-f-]{36}_\d+$/);
    expect(field('#nameless').name).toMatch(/^_naf_/);
    expect(field('#notes').getAttribute('inputmode')).toBe('numeric');
  });

  it('never renames radio buttons or tick boxes, and leaves data-allow-autofill fields alone', () => {
    document.body.innerHTML = `<input id="r" type="radio" name="level"><input id="c" type="checkbox" name="user-agrees">
      <input id="ok" type="email" name="email" autocomplete="email" data-allow-autofill="true">`;
    uninstall = installAutofillGuard(document);
    field('#r').focus();
    field('#ok').focus();
    expect(field('#r').name).toBe('level');
    expect(field('#r').hasAttribute('autocomplete')).toBe(false);
    expect(field('#c').name).toBe('user-agrees');
    expect(field('#ok').name).toBe('email');
    expect(field('#ok').getAttribute('autocomplete')).toBe('email');
  });

  it('treats fields that appear later, and renames a field each time it gains focus', async () => {
    uninstall = installAutofillGuard(document);
    const later = document.createElement('input');
    later.name = 'title';
    document.body.append(later);
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(later.getAttribute('autocomplete')).toBe('off');
    expect(later.name).toBe('title');
    later.focus();
    const first = later.name;
    expect(first).toMatch(/^_naf_/);
    later.blur();
    later.focus();
    expect(later.name).not.toBe(first);
  });
});

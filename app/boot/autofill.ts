// The engine offers no autofill, autocorrection, capitalisation or spell checking in the app's
// text fields; only fields marked data-allow-autofill="true" (sign-in's e-mail and password) keep them.

const NOT_TEXT = new Set(['button', 'submit', 'reset', 'checkbox', 'radio', 'file', 'image', 'range', 'color', 'hidden']);
const REVEALING_NAME = /password|card|address|email|user|login/i;
const IGNORE_MARKS = ['data-lpignore', 'data-1p-ignore', 'data-bwignore'] as const;

type TextField = HTMLInputElement | HTMLTextAreaElement;

function isLeftAlone(element: Element): boolean {
  return element.getAttribute('data-allow-autofill') === 'true';
}

/** Text inputs and text areas; never radio buttons, tick boxes or other controls whose name matters. */
export function isTextField(element: Element): element is TextField {
  if (element.tagName === 'TEXTAREA') return true;
  return element.tagName === 'INPUT' && !NOT_TEXT.has((element as HTMLInputElement).type);
}

export function randomFieldName(now: number = Date.now()): string {
  return `_naf_${crypto.randomUUID()}_${now}`;
}

/** Marks one field; renames it when it has no name, a revealing one, or `force` (it just gained focus). */
export function guardField(field: TextField, force = false): void {
  if (isLeftAlone(field)) return;
  field.setAttribute('autocomplete', 'off');
  field.setAttribute('autocorrect', 'off');
  field.setAttribute('autocapitalize', 'off');
  field.spellcheck = false;
  if (!field.hasAttribute('inputmode')) field.setAttribute('inputmode', 'text');
  field.setAttribute('data-form-type', 'other');
  for (const mark of IGNORE_MARKS) field.setAttribute(mark, 'true');
  const name = field.getAttribute('name');
  if (force || !name || REVEALING_NAME.test(name)) field.setAttribute('name', randomFieldName());
}

function guardTree(root: Element | Document): void {
  const elements = root instanceof Element ? [root, ...root.querySelectorAll('*')] : [...root.querySelectorAll('*')];
  for (const element of elements) {
    if (element.tagName === 'FORM' && !isLeftAlone(element)) element.setAttribute('autocomplete', 'off');
    else if (isTextField(element)) guardField(element);
  }
}

/** Guards the fields there now, every field that appears later, and each field again as it gains focus. */
export function installAutofillGuard(doc: Document): () => void {
  guardTree(doc);
  const observer = new MutationObserver((records) => {
    for (const record of records) for (const node of record.addedNodes) if (node instanceof doc.defaultView!.Element) guardTree(node);
  });
  observer.observe(doc.documentElement, { childList: true, subtree: true });
  const onFocus = (event: FocusEvent) => {
    const target = event.target;
    if (target instanceof doc.defaultView!.Element && isTextField(target)) guardField(target, true);
  };
  doc.addEventListener('focusin', onFocus);
  return () => {
    observer.disconnect();
    doc.removeEventListener('focusin', onFocus);
  };
}

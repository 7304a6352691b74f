// The keys of a running test, as quiz apps have them: 1–4 or A–D pick an option, Enter goes on,
// Escape asks to leave. Keys typed into a field belong to the field.
import { OPTION_LETTERS } from './ChoiceOptions';

export type TestKeyAction = { kind: 'choose'; option: number } | { kind: 'next' } | { kind: 'exit' } | null;

const TYPING = 'input, textarea, select, [contenteditable=""], [contenteditable="true"]';
const PRESSABLE = 'button, a, textarea, select';
const CHOSEN = '[role=radio][aria-checked=true]';

export function testKeyAction(event: Pick<KeyboardEvent, 'key' | 'ctrlKey' | 'altKey' | 'metaKey' | 'isComposing' | 'repeat' | 'target'>, optionCount: number): TestKeyAction {
  if (event.ctrlKey || event.altKey || event.metaKey || event.isComposing) return null;
  const target = event.target instanceof Element ? event.target : null;
  if (event.key === 'Escape') return { kind: 'exit' };
  if (target?.closest(TYPING)) return null;
  // Enter on the option already chosen confirms it, as quiz apps do; on another button it presses it.
  if (event.key === 'Enter') return target?.closest(CHOSEN) || !target?.closest(PRESSABLE) ? { kind: 'next' } : null;
  if (event.repeat || optionCount === 0) return null;
  const digit = /^[1-9]$/.test(event.key) ? Number(event.key) - 1 : -1;
  const letter = OPTION_LETTERS.indexOf(event.key.toUpperCase() as (typeof OPTION_LETTERS)[number]);
  const option = digit >= 0 ? digit : letter;
  return option >= 0 && option < optionCount ? { kind: 'choose', option } : null;
}

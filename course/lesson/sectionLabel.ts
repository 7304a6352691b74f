/** A section label split at its leading number: "1. Vocabulary" → "1" and "Vocabulary". */
export function splitSectionLabel(label: string): { number: string | null; text: string } {
  const match = /^(\d+)\.\s*(.*)$/s.exec(label.trim());
  return match ? { number: match[1]!, text: match[2]! } : { number: null, text: label.trim() };
}

const TYPING = 'input, textarea, select, [contenteditable=""], [contenteditable="true"]';

/** The section number a key press selects, or null: a digit 1–9 without modifiers, not repeated, not typed into a field. */
export function sectionDigit(event: Pick<KeyboardEvent, 'key' | 'ctrlKey' | 'altKey' | 'metaKey' | 'repeat' | 'target'>): string | null {
  if (event.ctrlKey || event.altKey || event.metaKey || event.repeat || !/^[1-9]$/.test(event.key)) return null;
  if (event.target instanceof Element && event.target.closest(TYPING)) return null;
  return event.key;
}

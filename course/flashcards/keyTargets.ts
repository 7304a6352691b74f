/** Whether a key press belongs to the element it happened in: a field, or also a button, link or tab. */
export function isTypingTarget(target: EventTarget | null, orControl = false): boolean {
  if (!(target instanceof HTMLElement)) return false;
  if (target.isContentEditable || target.closest('input, textarea, select')) return true;
  return orControl && target.closest('button, a, [role="tab"]') !== null;
}

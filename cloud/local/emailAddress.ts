/** The longest address mail standards allow. */
export const MAX_EMAIL_LENGTH = 254;

/**
 * True for "local@domain.tld": no white space, one "@" with text before it, and a dot inside
 * the domain. Checked in one pass over at most 254 characters, so any input answers at once.
 */
export function isEmailAddress(email: string): boolean {
  if (email.length > MAX_EMAIL_LENGTH || /\s/.test(email)) return false;
  const at = email.indexOf('@');
  if (at < 1 || email.indexOf('@', at + 1) !== -1) return false;
  // A dot with text on both sides of it.
  return email.slice(at + 2, -1).includes('.');
}

// Where Thai text may be cut into words: never before a following vowel, tone mark or other
// combining sign, and never after a leading vowel (เ แ โ ใ ไ).

const isFollowing = (code: number) => (code >= 0x0e30 && code <= 0x0e3a) || (code >= 0x0e45 && code <= 0x0e4e);
const isLeading = (code: number) => code >= 0x0e40 && code <= 0x0e44;

/** The positions (UTF-16 offsets) where a word may start or end, 0 and the length included. */
export function clusterBoundaries(text: string): number[] {
  const boundaries = [0];
  for (let i = 1; i < text.length; i++) {
    if (!isFollowing(text.charCodeAt(i)) && !isLeading(text.charCodeAt(i - 1))) boundaries.push(i);
  }
  if (text.length > 0) boundaries.push(text.length);
  return boundaries;
}

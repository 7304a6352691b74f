export type TaggedPart = { text: string; tag: string | null };

/**
 * Splits an interface string with marked parts ("I agree to the <terms>Terms</terms>.") into
 * plain and marked runs. Only the given tag names count; nothing is ever parsed as markup.
 */
export function splitTagged(text: string, tags: readonly string[]): TaggedPart[] {
  const parts: TaggedPart[] = [];
  const pattern = new RegExp(`<(${tags.map((tag) => tag.replace(/\W/g, '')).join('|')})>(.*?)</\\1>`, 'gs');
  let last = 0;
  for (const match of text.matchAll(pattern)) {
    if (match.index > last) parts.push({ text: text.slice(last, match.index), tag: null });
    parts.push({ text: match[2]!, tag: match[1]! });
    last = match.index + match[0].length;
  }
  if (last < text.length) parts.push({ text: text.slice(last), tag: null });
  return parts;
}

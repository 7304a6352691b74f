// What counts as Thai: the characters of the Thai block, U+0E00–U+0E7F.

const THAI_CHARACTER = /[\u0E00-\u0E7F]/;
const THAI_RUN = /[\u0E00-\u0E7F]+/g;

export function hasThai(text: string): boolean {
  return THAI_CHARACTER.test(text);
}

/** Replaces every maximal run of Thai characters by what `replace` makes of it. */
export function replaceThaiRuns(text: string, replace: (run: string) => string): string {
  return text.replace(THAI_RUN, replace);
}

/** The maximal runs of Thai characters, in order. */
export function thaiRuns(text: string): string[] {
  return text.match(THAI_RUN) ?? [];
}

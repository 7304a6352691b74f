// Keys that let typed text find vocabulary: romanizations reduced to plain a–z in two strengths,
// and Thai without tone marks or blanks.

const COMBINING_MARKS = /[\u0300-\u036f]/g;

/** Romanization as plain letters: marks gone, the course's IPA-like letters spelled out, a–z only. */
export function romanKey(text: string): string {
  return text
    .toLowerCase()
    .normalize('NFKD')
    .replace(COMBINING_MARKS, '')
    .replace(/[ʉɯɨ]+/g, 'ue')
    .replace(/ɛ+/g, 'ae')
    .replace(/[əɤ]+/g, 'oe')
    .replace(/ɔ+/g, 'o')
    .replace(/ŋ/g, 'ng')
    .replace(/ɲ/g, 'ny')
    .replace(/[ɕʃ]/g, 'ch')
    .replace(/ɡ/g, 'g')
    .replace(/ʰ/g, 'h')
    .replace(/[^a-z]/g, '');
}

/** A roman key with the distinctions learners often miss dropped: long vowels, ue/oe/ae, bp and dt. */
export function relaxRomanKey(key: string): string {
  return key
    .replace(/([aeiou])\1+/g, '$1')
    .replace(/ue|eu/g, 'u')
    .replace(/oe/g, 'o')
    .replace(/ae/g, 'e')
    .replace(/bp/g, 'p')
    .replace(/dt/g, 't');
}

/** Thai without its four tone marks, blanks and zero-width spaces. */
export function thaiKey(text: string): string {
  return text.normalize('NFC').replace(/[\u0E48-\u0E4B\s\u200B]/g, '');
}

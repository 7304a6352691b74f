// Typed Thai is right when it is the card's Thai, whatever the spacing at the ends or between words.
const normalized = (text: string) => text.normalize('NFC').trim().replace(/\s+/g, ' ');

export function isRightTyping(typed: string, thai: string): boolean {
  return normalized(typed) !== '' && normalized(typed) === normalized(thai);
}

/**
 * Adds a newly received piece to the text so far. Services send either deltas or the whole
 * text so far; both assemble to the same text, and a repeated cumulative piece is not doubled.
 */
export function mergeStreamText(textSoFar: string, piece: string): string {
  if (piece === '') return textSoFar;
  if (textSoFar === '') return piece;
  if (piece.startsWith(textSoFar)) return piece;
  if (textSoFar.startsWith(piece)) return textSoFar;
  return textSoFar + piece;
}

import { pickLocalizedValue, type LocalizedText } from '../../base/i18n/pickLocalized';
import type { DialogueInput, Voice } from './speechAudio';

/** A line of a conversation: Thai text as it stands, or a text per locale. */
export interface DialogueLine {
  speaker: string;
  line: string | LocalizedText;
}

/**
 * The lines of a conversation as dialogue inputs: the first speaker to appear gets the female
 * voice, every other speaker the male one.
 */
export function dialogueInputs(conversation: readonly DialogueLine[], languageCode: string): DialogueInput[] {
  const voices = new Map<string, Voice>();
  return conversation.map(({ speaker, line }) => {
    if (!voices.has(speaker)) voices.set(speaker, voices.size === 0 ? 'female' : 'male');
    return { text: typeof line === 'string' ? line : pickLocalizedValue(line, languageCode), voice: voices.get(speaker)! };
  });
}

import type { LocalizedText } from '../lesson';

/** How the worksheet writes its texts: Thai in the chosen display mode, learner texts in the locale. */
export interface TextDisplay {
  /** A text of the worksheet, its Thai in the display mode. */
  show(text: string): string;
  /** A learner-language text in the locale, its Thai in the display mode. */
  local(text: LocalizedText | undefined): string;
  /** Whether Thai is shown as Thai script (and so in the Thai typeface). */
  thaiScript: boolean;
}

import type { VocabularyItem } from '../lesson';

/** The word's romanization, with its Zhuyin beside it for learners who read Zhuyin. */
export function romanizationOf(item: VocabularyItem, withZhuyin: boolean): string {
  return withZhuyin && item.zhuyin ? `${item.phonetic} · ${item.zhuyin}` : item.phonetic;
}

import { isKnownWorksheetItem, localizedText, type WorksheetItem } from '../lesson';
import type { DisplayedItem } from './displayedWorksheet';

/** Every text a worksheet item shows, in the locale: where its Thai may need a pronunciation guide. */
function itemTexts(item: WorksheetItem, locale: string): string[] {
  const local = (text: Parameters<typeof localizedText>[0]) => localizedText(text, locale);
  if (!isKnownWorksheetItem(item)) return [];
  switch (item.type) {
    case 'CULTURAL_NOTE':
      return [local(item.title), local(item.content)];
    case 'MATCHING':
      return [local(item.prompt), ...item.pairs.flatMap((pair) => [local(pair.prompt), local(pair.answer)])];
    case 'MULTIPLE_CHOICE':
      return [local(item.prompt), ...item.questions.flatMap((question) => [local(question.question), ...question.options.map(local)])];
    case 'FILL_IN_THE_BLANK':
      return [local(item.prompt), ...item.sentences.flatMap((sentence) => [local(sentence.start), local(sentence.end), sentence.correctAnswer])];
    case 'JUMBLED_SENTENCE':
      return [local(item.prompt), ...item.sentences.flatMap((sentence) => [local(sentence.hint), ...sentence.correctOrder])];
  }
}

export function worksheetTexts(items: readonly DisplayedItem[], locale: string): string[] {
  return items.flatMap(({ item }) => itemTexts(item, locale));
}

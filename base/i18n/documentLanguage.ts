import { LANGUAGES, resolveLanguage } from './registry';

const BODY_CLASSES = LANGUAGES.map((language) => language.bodyClass).filter((name): name is string => name !== null);

/**
 * Sets the document language, records the code on the root element, leaves exactly this
 * language's body class (if any), and adds its font sheet once.
 */
export function applyDocumentLanguage(code: string, doc: Document = document): void {
  const language = resolveLanguage(code);
  const root = doc.documentElement;
  root.lang = language.documentLanguage;
  root.dataset.appLanguage = language.code;
  doc.body.classList.remove(...BODY_CLASSES);
  if (language.bodyClass) doc.body.classList.add(language.bodyClass);
  const sheet = language.fontSheet;
  if (sheet && !doc.getElementById(sheet.id)) {
    const link = doc.createElement('link');
    link.id = sheet.id;
    link.rel = 'stylesheet';
    link.href = sheet.href;
    doc.head.append(link);
  }
}

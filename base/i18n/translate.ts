export type TranslationValues = Readonly<Record<string, string | number>>;

const PLACEHOLDER = /\{([^{}\s]+)\}/g;

/** Replaces every "{name}" that has a value; names without a value keep their placeholder. */
export function fillPlaceholders(template: string, values: TranslationValues = {}): string {
  return template.replace(PLACEHOLDER, (placeholder, name: string) =>
    Object.hasOwn(values, name) ? String(values[name]) : placeholder,
  );
}

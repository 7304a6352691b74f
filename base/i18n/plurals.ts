import type { PluralForms, StringTable } from './registry';
import { fillPlaceholders, type TranslationValues } from './translate';

export const PLURAL_KEYS = [
  'daysLeft',
  'points',
  'todaysPlanTaskCount',
  'sessions',
  'wordsLabel',
  'cultureViews',
  'culturePhraseCount',
  'questions',
  'streakCelebrationExtended',
  'streakCelebrationBonus',
] as const;

const COUNTED_LABEL_KEYS = ['sessions', 'wordsLabel', 'cultureViews', 'culturePhraseCount', 'questions'] as const;

/**
 * The plural forms of a language without written-out forms, built from its core strings. Forms
 * whose source text is missing are left out.
 */
export function derivePluralForms(strings: StringTable): PluralForms {
  const forms: Record<string, Record<string, string>> = {};
  const add = (key: string, one: string | undefined, other: string | undefined) => {
    if (one === undefined || other === undefined) return;
    forms[key] = { one, other };
  };
  const daysLeft = strings.daysLeft;
  const withDays = (daysText: string | undefined) =>
    daysLeft === undefined || daysText === undefined
      ? undefined
      : daysLeft.replaceAll('{daysLeft}', '{count}').replaceAll('{daysText}', daysText);
  add('daysLeft', withDays(strings.day), withDays(strings.days));
  add(
    'points',
    strings.point === undefined ? undefined : `{count} ${strings.point}`,
    strings.points === undefined ? undefined : `{count} ${strings.points}`,
  );
  add('todaysPlanTaskCount', strings.todaysPlanTaskCount, strings.todaysPlanTaskCountPlural);
  for (const key of COUNTED_LABEL_KEYS) {
    const counted = strings[key] === undefined ? undefined : `{count} ${strings[key]}`;
    add(key, counted, counted);
  }
  for (const key of ['streakCelebrationExtended', 'streakCelebrationBonus']) {
    add(key, strings[`${key}One`], strings[`${key}Other`]);
  }
  return forms;
}

/** Derived forms, replaced category by category by the written-out ones where present. */
export function mergePluralForms(derived: PluralForms, explicit: PluralForms | null): PluralForms {
  if (!explicit) return derived;
  const merged: Record<string, Record<string, string>> = {};
  for (const key of new Set([...Object.keys(derived), ...Object.keys(explicit)])) {
    merged[key] = { ...derived[key], ...explicit[key] };
  }
  return merged;
}

const pluralRules = new Map<string, Intl.PluralRules>();

export function pluralCategory(locale: string, count: number): Intl.LDMLPluralRule {
  let rules = pluralRules.get(locale);
  if (!rules) {
    rules = new Intl.PluralRules(locale);
    pluralRules.set(locale, rules);
  }
  return rules.select(count);
}

/**
 * The text of a plural key for a count: the template of the count's category, else "other",
 * else "one", else the first template, else the count itself; "{count}" and the other
 * placeholders are filled.
 */
export function translatePlural(
  forms: PluralForms,
  locale: string,
  key: string,
  count: number,
  values: TranslationValues = {},
): string {
  const templates = forms[key] ?? {};
  const template =
    templates[pluralCategory(locale, count)] ?? templates.other ?? templates.one ?? Object.values(templates)[0] ?? '{count}';
  return fillPlaceholders(template, { ...values, count });
}

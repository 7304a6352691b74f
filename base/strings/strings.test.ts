import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { describe, expect, it } from 'vitest';
import { PLURAL_KEYS } from '../i18n/plurals';
import { LANGUAGES, type LocaleStrings } from '../i18n/registry';
import { ENGLISH_PLURAL_FORMS, ENGLISH_STRINGS } from '../i18n/stringsLoader';

const ROOT = join(__dirname, '../..');
const SOURCE_FOLDERS = ['app', 'utils', 'content', 'course', 'planning', 'vocabulary', 'practice', 'stories', 'assistant', 'community', 'cloud'];
const USE = /\b(translate|translatePlural|t)\(\s*(['"`])([A-Za-z0-9_]+)\2/g;

function sourceFiles(folder: string): string[] {
  let entries: string[];
  try {
    entries = readdirSync(folder);
  } catch {
    return [];
  }
  return entries.flatMap((name) => {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) return name === 'node_modules' ? [] : sourceFiles(path);
    return /\.(ts|tsx)$/.test(name) && !/\.test\.tsx?$/.test(name) ? [path] : [];
  });
}

function keysUsedInCode() {
  const uses: { key: string; plural: boolean; where: string }[] = [];
  for (const file of SOURCE_FOLDERS.flatMap((folder) => sourceFiles(join(ROOT, folder)))) {
    for (const match of readFileSync(file, 'utf8').matchAll(USE)) {
      uses.push({ key: match[3]!, plural: match[1] === 'translatePlural', where: relative(ROOT, file) });
    }
  }
  return uses;
}

const tables = Object.fromEntries(
  LANGUAGES.map((language) => [
    language.code,
    JSON.parse(readFileSync(join(__dirname, `${language.code}.json`), 'utf8')) as LocaleStrings,
  ]),
);

const placeholders = (text: string) => new Set([...text.matchAll(/\{([^{}\s]+)\}/g)].map((m) => m[1]));

describe('string tables', () => {
  it('has an English text for every key the code uses', () => {
    const uses = keysUsedInCode();
    expect(uses.length).toBeGreaterThan(0);
    const missing = uses
      .filter(({ key, plural }) => (plural ? !(key in ENGLISH_PLURAL_FORMS) : !(key in ENGLISH_STRINGS)))
      .map(({ key, where }) => `${key} (${where})`);
    expect(missing).toEqual([]);
  });

  it('uses no key in another language that English lacks, nor a placeholder English lacks', () => {
    const problems: string[] = [];
    for (const [code, table] of Object.entries(tables)) {
      if (code === 'en') continue;
      for (const [key, text] of Object.entries({ ...table.core, ...table.onboarding })) {
        const english = ENGLISH_STRINGS[key];
        if (english === undefined) problems.push(`${code}: ${key} is not in English`);
        else for (const name of placeholders(text)) if (!placeholders(english).has(name)) problems.push(`${code}: ${key} has {${name}}`);
      }
    }
    expect(problems).toEqual([]);
  });

  it('gives every plural key English forms and only known categories anywhere', () => {
    for (const key of PLURAL_KEYS) {
      expect(ENGLISH_PLURAL_FORMS[key]?.one, key).toBeTruthy();
      expect(ENGLISH_PLURAL_FORMS[key]?.other, key).toBeTruthy();
    }
    const categories = new Set(['zero', 'one', 'two', 'few', 'many', 'other']);
    for (const [code, table] of Object.entries(tables)) {
      for (const [key, forms] of Object.entries(table.plurals ?? {})) {
        expect(PLURAL_KEYS, `${code}: ${key}`).toContain(key);
        for (const category of Object.keys(forms)) expect(categories, `${code}: ${key}.${category}`).toContain(category);
      }
    }
  });

  it('ships written-out plural forms exactly for the languages that declare them', () => {
    for (const language of LANGUAGES) {
      expect(Boolean(tables[language.code]!.plurals), language.code).toBe(language.loadPluralForms !== null);
    }
    expect(Object.keys(tables['ru-RU']!.plurals!.points!).sort()).toEqual(['few', 'many', 'one', 'other']);
  });
});

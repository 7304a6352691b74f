import { describe, expect, it } from 'vitest';
import { csvField, dictionaryCsv, dictionaryJson, dictionaryText } from './dictionaryExports';
import type { DictionaryRow } from './myDictionary';

const rows: DictionaryRow[] = [
  { thai: 'ข้าวผัด', phonetic: 'khâao-phàt', meaning: 'fried rice, with "egg"', mastery: 'mastered', source: 'Lesson 2.3 · Cloud Dictionary', streak: 4, savedIds: ['a'] },
  { thai: '=HYPERLINK("x")', phonetic: '-1+2', meaning: '@SUM(A1)', mastery: 'learning', source: '+cmd', streak: 0, savedIds: [] },
];
const labels = {
  headers: ['Thai', 'Phonetic', 'Meaning', 'Mastery', 'Source', 'Streak'] as const,
  mastery: { mastered: 'Mastered', familiar: 'Familiar', learning: 'Learning' },
};

/** The file's bytes after its byte-order mark, which must be there: text() would drop it silently. */
async function afterByteOrderMark(contents: Blob): Promise<string> {
  const bytes = new Uint8Array(await contents.arrayBuffer());
  expect([...bytes.slice(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
  return new TextDecoder().decode(bytes.slice(3));
}

describe('CSV fields', () => {
  it.each([
    ['plain', 'plain'],
    ['=1+1', "'=1+1"],
    ['+1', "'+1"],
    ['-1', "'-1"],
    ['@A1', "'@A1"],
    ['a=b', 'a=b'],
    ['a,b', '"a,b"'],
    ['say "hi"', '"say ""hi"""'],
    ['line\nbreak', '"line\nbreak"'],
    ['=A1,B1', `"'=A1,B1"`],
  ])('%j is written %j', (value, written) => {
    expect(csvField(value)).toBe(written);
  });
});

describe('the exports', () => {
  it('write a spreadsheet with a byte-order mark, localised headers and mastery, formulas defused', async () => {
    const file = dictionaryCsv(rows, labels);
    expect(file.name).toBe('my-vocabulary.csv');
    expect(file.contents.type).toBe('text/csv;charset=utf-8');
    expect((await afterByteOrderMark(file.contents)).split('\n')).toEqual([
      'Thai,Phonetic,Meaning,Mastery,Source,Streak',
      'ข้าวผัด,khâao-phàt,"fried rice, with ""egg""",Mastered,Lesson 2.3 · Cloud Dictionary,4',
      `"'=HYPERLINK(""x"")",'-1+2,"'@SUM(A1)",Learning,'+cmd,0`,
    ]);
  });

  it('write the rows as JSON and the Thai words as text', async () => {
    const json = dictionaryJson(rows);
    expect(json.name).toBe('my-vocabulary.json');
    expect(JSON.parse(await json.contents.text())).toEqual(rows.map(({ savedIds, ...row }) => row));
    expect(await json.contents.text()).toContain('\n  {\n    "thai": "ข้าวผัด"');
    const text = dictionaryText(rows);
    expect(text.name).toBe('my-vocabulary.txt');
    expect(text.contents.type).toBe('text/plain;charset=utf-8');
    expect(await afterByteOrderMark(text.contents)).toBe('ข้าวผัด =HYPERLINK("x")');
  });
});

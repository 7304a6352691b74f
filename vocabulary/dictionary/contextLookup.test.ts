// The rules of the lookup on a small word list, where each case shows one rule.
import { describe, expect, it } from 'vitest';
import { CANDIDATES_PER_STATEMENT, lookupInContext, type GlossRow } from './contextLookup';

const WORDS: GlossRow[] = [
  { word: 'ตา', word_norm: 'ตา', romanization: 'dtaa', gloss: 'eye\ngrandfather' },
  { word: 'ตา', word_norm: 'ตา', romanization: '', gloss: 'turn (in a game)' },
  { word: 'กลม', word_norm: 'กลม', romanization: 'glom', gloss: 'round' },
  { word: 'ตากลม', word_norm: 'ตากลม', romanization: 'dtàak lom', gloss: 'to be out in the wind' },
  { word: 'ก', word_norm: 'ก', romanization: 'gɔɔ', gloss: 'the letter ko kai' },
  { word: 'ลม', word_norm: 'ลม', romanization: 'lom', gloss: '' },
];

function fixture() {
  const statements: string[][] = [];
  const run = async (sql: string, values: string[]) => {
    statements.push(values);
    expect(sql).toMatch(/^SELECT word, word_norm, romanization, gloss FROM entries WHERE word_norm IN \(\?(,\?)*\) ORDER BY headword_rank, id$/);
    return WORDS.filter((row) => values.includes(row.word_norm));
  };
  const lookup = (text: string, start: number, end: number) => lookupInContext(run, { text, start, end });
  return { statements, lookup };
}

describe('lookupInContext', () => {
  it('answers with the best covering word, its first romanization and one gloss list per entry', async () => {
    const { lookup } = fixture();
    expect(await lookup('ตากลม', 0, 2)).toEqual({ thai: 'ตากลม', romanization: 'dtàak lom', meanings: [['to be out in the wind']] });
  });

  it('counts a single letter as a word only when it is exactly the tap', async () => {
    const { lookup } = fixture();
    expect(await lookup('กขค', 0, 1)).toEqual({ thai: 'ก', romanization: 'gɔɔ', meanings: [['the letter ko kai']] });
    expect(await lookup('กขค', 0, 2)).toBeNull();
  });

  it('ignores entries without a gloss', async () => {
    const { lookup } = fixture();
    expect(await lookup('ลม', 0, 2)).toBeNull();
  });

  it('keeps entries in query order and takes the first romanization that is not empty', async () => {
    const { lookup } = fixture();
    expect(await lookup('ตาดี', 0, 2)).toEqual({ thai: 'ตา', romanization: 'dtaa', meanings: [['eye', 'grandfather'], ['turn (in a game)']] });
  });

  it('asks for every candidate once, at most 500 to a statement', async () => {
    const { statements, lookup } = fixture();
    const text = 'กขคฆงจฉชซฌญฎฏฐฑฒณดตถทธนบปผฝพฟภมยรลวศษสหฬอฮ'.repeat(3).slice(0, 120);
    await lookup(text, 0, 1);
    const asked = statements.flat();
    expect(new Set(asked).size).toBe(asked.length);
    expect(statements.every((values) => values.length <= CANDIDATES_PER_STATEMENT)).toBe(true);
    expect(statements.length).toBeGreaterThan(1);
  });

  it('answers none for a tap outside the text', async () => {
    const { statements, lookup } = fixture();
    expect(await lookup('ตา', 1, 5)).toBeNull();
    expect(await lookup('ตา', 1, 1)).toBeNull();
    expect(statements).toEqual([]);
  });
});

import { describe, expect, it } from 'vitest';
import { buildAnnotationDictionary, formatAnnotationForMode, type AnnotationDictionary } from './annotations';
import { makeThaiAnnotator, replaceThaiForMode } from './annotator';

const words = [
  { thai: 'เขา', phonetic: 'kháo', zhuyin: 'ㄎㄠˊ', hanzi: '考' },
  { thai: 'เป็น', phonetic: 'bpen', zhuyin: 'ㄅㄣ' },
  { thai: 'เพื่อน', phonetic: 'phʉ̂an' },
  { thai: 'เพื่อนบ้าน', phonetic: 'phʉ̂an-bâan' },
  { thai: 'ก', phonetic: 'gɔɔ' },
  { thai: 'เรา/พวกเรา', phonetic: 'rao/phûak rao' },
];
const dictionary = buildAnnotationDictionary({ vocabulary: words });
const annotate = makeThaiAnnotator(dictionary);

describe('the annotator', () => {
  it.each([
    ['a whole run that is a key', 'เพื่อนบ้าน', 'romanization', 'phʉ̂an-bâan'],
    ['the longest key at each position', 'เพื่อนบ้านเป็นเพื่อน', 'romanization', 'phʉ̂an-bâan bpen phʉ̂an'],
    ['two dictionary words in one run, one space between', 'เขาเป็น', 'romanization', 'kháo bpen'],
    ['a run in which nothing is known stays Thai', 'สวัสดี', 'romanization', 'สวัสดี'],
    ['a known word, a space, then unmatched characters joined', 'เขาผม', 'romanization', 'kháo ผม'],
    ['a single-character key between unmatched characters', 'ขกข', 'romanization', 'ข gɔɔ ข'],
    ['Thai runs inside other text, the rest untouched', 'Say "เขาเป็น" (he is).', 'romanization', 'Say "kháo bpen" (he is).'],
    ['Zhuyin pieces separated by spaces', 'เขาเป็น', 'zhuyin', 'ㄎㄠˊ ㄅㄣ'],
    ['a word without Zhuyin falls back to its romanization', 'เขาเพื่อน', 'zhuyin', 'ㄎㄠˊ phʉ̂an'],
    ['Hanzi pieces joined without spaces, romanization as fallback', 'เขาเป็นผม', 'hanzi', '考bpenผม'],
    ['each half of a "/" word is known', 'พวกเรา', 'romanization', 'phûak rao'],
    ['the halves around a "/" in text', 'เรา/พวกเรา', 'romanization', 'rao/phûak rao'],
    ['Thai mode leaves the text alone', 'เขาเป็น', 'thai', 'เขาเป็น'],
    ['text without Thai is unchanged', 'Fill in the blank.', 'romanization', 'Fill in the blank.'],
  ] as const)('%s', (_, text, mode, expected) => {
    expect(annotate(text, mode)).toBe(expected);
  });

  it('ignores keys without Thai', () => {
    expect(makeThaiAnnotator({ abc: { romanization: 'x' }, 'ก': { romanization: 'g' } })('abc ก', 'romanization')).toBe('abc g');
  });
});

describe('buildAnnotationDictionary', () => {
  it('makes "/" alternatives known only when the romanization has as many parts', () => {
    expect(buildAnnotationDictionary({ vocabulary: [{ thai: 'เปิด/ปิด', phonetic: 'bpə̀ət/bpìt' }] })).toEqual({
      'เปิด/ปิด': { romanization: 'bpə̀ət/bpìt' },
      เปิด: { romanization: 'bpə̀ət' },
      ปิด: { romanization: 'bpìt' },
    });
    expect(buildAnnotationDictionary({ vocabulary: [{ thai: 'เปิด/ปิด', phonetic: 'bpə̀ət-bpìt' }] })).toEqual({ 'เปิด/ปิด': { romanization: 'bpə̀ət-bpìt' } });
  });

  it('splits Zhuyin and Hanzi alongside, and keeps an alternative already known', () => {
    const built = buildAnnotationDictionary({
      vocabulary: [
        { thai: 'ปิด', phonetic: 'bpìt (closed)' },
        { thai: 'เปิด/ปิด', phonetic: 'bpə̀ət/bpìt', zhuyin: 'ㄅㄜˇ/ㄅㄧˇ', hanzi: '伯/必' },
      ],
    });
    expect(built['เปิด']).toEqual({ romanization: 'bpə̀ət', zhuyin: 'ㄅㄜˇ', hanzi: '伯' });
    expect(built['ปิด']).toEqual({ romanization: 'bpìt (closed)' });
  });

  it('skips words with a blank Thai or romanization, and lets worksheet phonetics override and add', () => {
    const built = buildAnnotationDictionary(
      { vocabulary: [{ thai: 'เขา', phonetic: 'kháo' }, { thai: ' ', phonetic: 'x' }, { thai: 'ผม', phonetic: '' }] },
      { เขา: { romanization: 'khǎo', zhuyin: 'ㄎㄠˇ', hanzi: '考' }, ครับ: { romanization: 'khráp' }, ค่ะ: { zhuyin: 'ㄎㄚˋ' } },
    );
    expect(built).toEqual({ เขา: { romanization: 'khǎo', zhuyin: 'ㄎㄠˇ', hanzi: '考' }, ครับ: { romanization: 'khráp' } });
  });
});

describe('formatAnnotationForMode', () => {
  it('refuses the Thai mode, which needs the Thai itself', () => {
    expect(() => formatAnnotationForMode({ romanization: 'kháo' }, 'thai')).toThrow('formatAnnotationForMode cannot format thai text without the original Thai source text');
  });
});

describe('replaceThaiForMode', () => {
  const chinese: AnnotationDictionary = {
    เพื่อน: { romanization: 'phʉ̂an', zhuyin: 'ㄆㄨㄢˋ' },
    เพื่อนบ้าน: { romanization: 'phʉ̂an-bâan', zhuyin: 'ㄆㄨㄢˋㄅㄢˋ' },
    เขา: { romanization: 'kháo' },
  };

  it('replaces every key, longest first, in the Chinese modes', () => {
    expect(replaceThaiForMode('เพื่อนบ้าน และ เพื่อน, เขา', 'zhuyin', chinese)).toBe('ㄆㄨㄢˋㄅㄢˋ และ ㄆㄨㄢˋ, kháo');
  });

  it('leaves the text alone in Thai and romanization modes', () => {
    expect(replaceThaiForMode('เพื่อน', 'thai', chinese)).toBe('เพื่อน');
    expect(replaceThaiForMode('เพื่อน', 'romanization', chinese)).toBe('เพื่อน');
  });
});

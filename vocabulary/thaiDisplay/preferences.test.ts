import { describe, expect, it, vi } from 'vitest';
import { createSettingsStore, memoryArea } from '../../base/settings/settingsStore';
import { getChineseDisplayMode, isZhuyinMode, pickChinesePhonetic, setChineseDisplayMode, type ChineseDisplayMode } from './chineseDisplay';
import { defaultDisplayMode, displayModeLabel, displayModesFor, shownDisplayMode } from './displayModes';
import { getSplitWords, setSplitWords } from './splitWords';
import { countPhraseWords, countThaiWords } from './wordCount';

function settings(values: Record<string, string> = {}) {
  const area = memoryArea();
  for (const [key, value] of Object.entries(values)) area.setItem(key, value);
  return { store: createSettingsStore([() => area]), area };
}

describe('display modes per language', () => {
  it('offers Thai and romanization everywhere, and the Chinese modes in zh-TW only', () => {
    expect(displayModesFor('en')).toEqual(['thai', 'romanization']);
    expect(displayModesFor('zh-CN')).toEqual(['thai', 'romanization']);
    expect(displayModesFor('zh-TW')).toEqual(['thai', 'romanization', 'zhuyin', 'hanzi']);
    expect(displayModeLabel('hanzi', 'es-419')).toBe('Transliteración con caracteres chinos');
    expect(displayModeLabel('romanization', 'zh-TW')).toBe('羅馬拼音');
  });

  it('hands out a copy, so a caller cannot change the table', () => {
    displayModesFor('en').push('hanzi');
    expect(displayModesFor('en')).toEqual(['thai', 'romanization']);
  });
});

describe('defaultDisplayMode', () => {
  it.each([
    ['a beginning reader', 'en', { onboardingChoices: { readingLevel: 'beginner' } }, 'off', 'romanization'],
    ['a learner who reads no Thai (older document, top-level field)', 'en', { readingLevel: 'none' }, 'off', 'romanization'],
    ['a learner who skips writing', 'fr', { onboardingChoices: { writingInterest: ' skip ', readingLevel: 'fluent' } }, 'off', 'romanization'],
    ['a reader', 'en', { onboardingChoices: { readingLevel: 'intermediate', writingInterest: '' } }, 'off', 'thai'],
    ['no profile yet', 'en', null, 'off', 'thai'],
    ['zh-TW with the Hanzi preference, whatever the reading level', 'zh-TW', { readingLevel: 'fluent' }, 'hanzi', 'hanzi'],
    ['zh-TW with the preference off', 'zh-TW', { readingLevel: 'beginner' }, 'off', 'romanization'],
    ['a Chinese preference in a language without Chinese phonetics', 'zh-CN', { readingLevel: 'fluent' }, 'zhuyin', 'thai'],
  ] as const)('%s', (_, language, profile, preference, expected) => {
    expect(defaultDisplayMode(language, profile, preference as ChineseDisplayMode)).toBe(expected);
  });
});

describe('shownDisplayMode', () => {
  it('keeps an explicit choice while offered, else the default when offered, else Thai', () => {
    expect(shownDisplayMode(['thai', 'romanization'], 'romanization', 'thai')).toBe('romanization');
    expect(shownDisplayMode(['thai', 'romanization'], 'zhuyin', 'romanization')).toBe('romanization');
    expect(shownDisplayMode(['thai', 'romanization'], null, 'hanzi')).toBe('thai');
    expect(shownDisplayMode(['thai', 'romanization', 'zhuyin', 'hanzi'], null, 'hanzi')).toBe('hanzi');
  });
});

describe('the Chinese display preference', () => {
  it.each([
    ['nothing stored', {}, 'off'],
    ['the newer key', { chineseDisplayMode: 'hanzi' }, 'hanzi'],
    ['only the older flag', { zhuyinEnabled: 'true' }, 'zhuyin'],
    ['an invalid newer value and the older flag', { chineseDisplayMode: 'pinyin', zhuyinEnabled: 'true' }, 'zhuyin'],
    ['the newer key winning over a leftover flag', { chineseDisplayMode: 'off', zhuyinEnabled: 'true' }, 'off'],
  ])('reads %s', (_, values, expected) => {
    expect(getChineseDisplayMode(settings(values).store)).toBe(expected);
  });

  it('writes the older flag alongside, true exactly for Zhuyin', () => {
    const { store, area } = settings();
    setChineseDisplayMode(store, 'zhuyin');
    expect([area.getItem('chineseDisplayMode'), area.getItem('zhuyinEnabled'), isZhuyinMode(store)]).toEqual(['zhuyin', 'true', true]);
    setChineseDisplayMode(store, 'hanzi');
    expect([area.getItem('chineseDisplayMode'), area.getItem('zhuyinEnabled'), isZhuyinMode(store)]).toEqual(['hanzi', 'false', false]);
  });

  it('reads as off when storage cannot be read', () => {
    const broken = createSettingsStore([
      () => {
        throw new Error('storage disabled');
      },
    ]);
    expect(getChineseDisplayMode(broken)).toBe('off');
  });

  it('picks the guide the preference asks for when there is one', () => {
    expect(pickChinesePhonetic('hanzi', 'sà-wàt-dii', 'ㄙㄚˇ', '薩瓦迪')).toBe('薩瓦迪');
    expect(pickChinesePhonetic('hanzi', 'sà-wàt-dii', 'ㄙㄚˇ')).toBe('sà-wàt-dii');
    expect(pickChinesePhonetic('zhuyin', 'sà-wàt-dii', 'ㄙㄚˇ', '薩瓦迪')).toBe('ㄙㄚˇ');
    expect(pickChinesePhonetic('off', 'sà-wàt-dii', 'ㄙㄚˇ', '薩瓦迪')).toBe('sà-wàt-dii');
  });
});

describe('the split-words preference', () => {
  it('is off unless stored as "true"', () => {
    const { store, area } = settings({ 'orvana-split-words': 'yes' });
    expect(getSplitWords(store)).toBe(false);
    setSplitWords(store, true);
    expect([getSplitWords(store), area.getItem('orvana-split-words')]).toEqual([true, 'true']);
  });
});

describe('counting Thai words', () => {
  it('counts the word-like segments of the Thai word breaker', () => {
    expect(countThaiWords('ผมชอบกินข้าว')).toBeGreaterThanOrEqual(3);
    expect(countThaiWords('  ')).toBe(0);
    expect(countThaiWords('')).toBe(0);
  });

  it('estimates one word per five characters without a breaker, or when it fails', () => {
    expect(countThaiWords('ผมชอบกินข้าวมาก', null)).toBe(3);
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    expect(
      countThaiWords('ผม ชอบ', () => {
        throw new Error('no dictionary');
      }),
    ).toBe(1);
    expect(warn).toHaveBeenCalledTimes(1);
    warn.mockRestore();
  });

  it('counts a phrase by its romanization when it has one', () => {
    expect(countPhraseWords('ผมชอบกินข้าว', 'phǒm chɔ̂ɔp gin khâao')).toBe(4);
    expect(countPhraseWords('ผมชอบกินข้าวมาก', '  ', null)).toBe(3);
  });
});

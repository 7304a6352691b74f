// @vitest-environment happy-dom
import { describe, expect, it, vi } from 'vitest';
import { createModelClient, type ModelTransport, type TransportRequest } from '../../assistant';
import { scriptedAnswerFor } from './testing/modelByRequest';
import { LANGUAGE } from '../../base/i18n/strings';
import { SETTINGS_KEYS } from '../../base/settings/keys';
import { createSettingsStore, memoryArea, type StorageArea } from '../../base/settings/settingsStore';
import { testServices } from '../../utils/testing/testServices';
import { CACHE_LIMIT, CACHE_VERSION, cacheKey, createDeepExplainCache } from './deepExplainCache';
import { createDeepExplain, FOLLOW_UP_LIMIT } from './deepExplain';
import { explainMode, normalizeHeader } from './deepExplainPrompts';

const card = { thai: 'เกรงใจ', romanization: 'kreng-jai', translation: 'considerate', translations: { en: 'considerate', fr: 'prévenant' }, locale: 'en' };

function setUp(area: StorageArea = memoryArea()) {
  const requests: TransportRequest[] = [];
  const transport: ModelTransport = {
    async generate(request) {
      requests.push(request);
      return scriptedAnswerFor(request);
    },
    async generateStream(request) {
      requests.push(request);
      const answer = scriptedAnswerFor(request);
      async function* stream() {
        yield answer;
      }
      return { stream: stream(), response: Promise.resolve(answer) };
    },
  };
  const settings = createSettingsStore([() => area]);
  const deepExplain = createDeepExplain({
    model: createModelClient(() => transport, { backoffMs: 1 }),
    settings,
    learner: () => ({ profile: { uid: 'u1', firstName: 'Mali' }, compactContext: '=== LEARNER PROFILE ===' }),
    strings: () => testServices().get(LANGUAGE).strings(),
    languageName: () => 'English',
    log: { warn: vi.fn() },
  });
  return { deepExplain, requests, settings, area };
}

describe('Deep Explain', () => {
  it('asks once per card and locale, then answers from the cache, also after a restart', async () => {
    const area = memoryArea();
    const first = setUp(area);
    await first.deepExplain.open(card);
    expect(first.deepExplain.getState()).toMatchObject({ status: 'ready', deepDive: 'A **note** on เกรงใจ.', header: { register: 'Formal', tone: 'Mid' } });
    expect(first.requests).toHaveLength(2);
    expect(first.requests.find((r) => r.systemInstruction)?.systemInstruction).toContain('=== LEARNER PROFILE ===');
    await first.deepExplain.open(card);
    expect(first.requests).toHaveLength(2);
    const restarted = setUp(area);
    await restarted.deepExplain.open(card);
    expect(restarted.requests).toHaveLength(0);
    await restarted.deepExplain.open({ ...card, locale: 'fr', translation: 'prévenant' });
    expect(restarted.requests).toHaveLength(2);
  });

  it('empties the cache when its version changed', () => {
    const area = memoryArea();
    area.setItem(SETTINGS_KEYS.FLASHCARDS_DEEP_EXPLAIN_CACHE_VERSION, 'old');
    area.setItem(SETTINGS_KEYS.FLASHCARDS_DEEP_EXPLAIN_CACHE, JSON.stringify({ k: { mode: 'word', deepDive: 'x' } }));
    const cache = createDeepExplainCache(createSettingsStore([() => area]));
    expect(cache.get('k')).toBeUndefined();
    expect(area.getItem(SETTINGS_KEYS.FLASHCARDS_DEEP_EXPLAIN_CACHE)).toBeNull();
    expect(area.getItem(SETTINGS_KEYS.FLASHCARDS_DEEP_EXPLAIN_CACHE_VERSION)).toBe(CACHE_VERSION);
  });

  it('keeps at most 200 entries, oldest dropped, and drops more once when the storage is full', () => {
    const area = memoryArea();
    const cache = createDeepExplainCache(createSettingsStore([() => area]));
    for (let i = 0; i <= CACHE_LIMIT; i++) cache.put(`k${i}`, { mode: 'word', deepDive: `note ${i}` });
    const stored = () => Object.keys(JSON.parse(area.getItem(SETTINGS_KEYS.FLASHCARDS_DEEP_EXPLAIN_CACHE)!));
    expect(stored()).toHaveLength(CACHE_LIMIT);
    expect(cache.get('k0')).toBeUndefined();

    let refusals = 1;
    const full: StorageArea = {
      ...area,
      getItem: area.getItem,
      removeItem: area.removeItem,
      setItem: (key, value) => {
        if (key === SETTINGS_KEYS.FLASHCARDS_DEEP_EXPLAIN_CACHE && refusals-- > 0) throw new DOMException('full', 'QuotaExceededError');
        area.setItem(key, value);
      },
    };
    const squeezed = createDeepExplainCache(createSettingsStore([() => full, () => memoryArea()]));
    squeezed.put('new', { mode: 'word', deepDive: 'fresh' });
    expect(stored()).toHaveLength(CACHE_LIMIT - 50);
    expect(stored()).toContain('new');
    expect(stored()).not.toContain('k1');
  });

  it('allows five ready follow-ups per card, one at a time', async () => {
    const { deepExplain, requests } = setUp();
    await deepExplain.open(card);
    for (let i = 0; i < FOLLOW_UP_LIMIT; i++) await deepExplain.askFollowUp(`Q${i}`, `question ${i}`);
    expect(deepExplain.getState().followUps.map((f) => f.status)).toEqual(Array(5).fill('ready'));
    expect(deepExplain.canAskFollowUp()).toBe(false);
    await deepExplain.askFollowUp('Q6', 'question 6');
    expect(deepExplain.getState().followUps).toHaveLength(5);
    const last = requests.at(-1)!;
    expect(last.contents.map((turn) => turn.role)).toEqual(['user', 'model', 'user', 'model', 'user', 'model', 'user', 'model', 'user']);
    expect((last.contents[0]!.parts[0] as { text: string }).text).toContain('do not repeat it');
  });

  it('drops an answer to a card that was closed meanwhile', async () => {
    const { deepExplain } = setUp();
    const opening = deepExplain.open(card);
    deepExplain.cancel();
    await opening;
    expect(deepExplain.getState().status).toBe('idle');
  });
});

describe('Deep Explain prompts', () => {
  it.each([
    ['', '', 'word'],
    ['เกรงใจ', 'kreng-jai', 'word'],
    ['ไปไหน?', 'pai nai', 'sentence'],
    ['ผม ไป ตลาด', 'phom pai ta-laat mua-chao', 'sentence'],
    ['ผม ไป ตลาด', 'phom pai ta-laat', 'word'],
    ['ฉันชอบกินข้าวมาก', 'chan chop kin khao mak', 'sentence'],
  ])('%s (%s) is a %s', (thai, romanization, mode) => {
    expect(explainMode(thai, romanization)).toBe(mode);
  });

  it('tidies the metadata answer', () => {
    expect(normalizeHeader({ otherTranslations: [' polite ', ''], tone: 'falling tone', register: 'common speech', badges: ['x', 3] })).toEqual({
      otherTranslations: ['polite'],
      tone: 'Falling',
      register: 'Casual',
      badges: ['x'],
    });
    expect(normalizeHeader({ tone: 'wavy', register: 'street slang' })).toEqual({ tone: 'wavy', register: 'Street Slang' });
    expect(normalizeHeader('nonsense')).toEqual({});
  });
});

describe('the cache key', () => {
  it('joins locale and trimmed texts', () => {
    expect(cacheKey('en', ' ไป ', ' pai', 'go ')).toBe('en::ไป::pai::go');
  });
});

// @vitest-environment happy-dom
import { describe, expect, it, vi } from 'vitest';
import { SETTINGS } from '../../base/settings/settingsStore';
import { testServices } from '../../utils/testing/testServices';
import { click, useTestRoot } from '../../utils/testing/testRoot';
import { ChineseDisplayDialog } from './ChineseDisplayDialog';

let services = testServices();
const view = useTestRoot(() => services);
const $ = (selector: string) => view.container().querySelector<HTMLElement>(selector);

describe('the Chinese display dialog', () => {
  it('stores a choice as soon as it is pressed and shows the guide for it', () => {
    services = testServices();
    const settings = services.get(SETTINGS);
    settings.setRaw('zhuyinEnabled', 'true');
    view.render(<ChineseDisplayDialog onClose={() => undefined} />);
    expect($('[aria-pressed=true]')?.dataset.chineseMode).toBe('zhuyin');
    expect($('[data-guide=zhuyin]')?.textContent).toContain('â (falling)ˋ');
    expect($('[data-guide=zhuyin]')?.textContent).toContain('Note: Thai tones do not perfectly map to Mandarin.');

    click($('[data-chinese-mode=hanzi]')!);
    expect([settings.getRaw('chineseDisplayMode'), settings.getRaw('zhuyinEnabled')]).toEqual(['hanzi', 'false']);
    expect($('[data-guide=zhuyin]')).toBeNull();
    expect($('[data-guide=hanzi]')?.textContent).toContain('สวัสดี');
    expect($('[data-guide=hanzi]')?.textContent).toContain('薩瓦迪');

    click($('[data-chinese-mode=off]')!);
    expect(settings.getRaw('chineseDisplayMode')).toBe('off');
    expect($('[data-guide]')).toBeNull();
    expect([...view.container().querySelectorAll('[data-chinese-mode]')].map((choice) => choice.textContent)).toEqual([
      'OffShow romanization onlyสวัสดี → sà-wàt-dii',
      'Zhuyin (Bopomofo)Use Taiwanese Bopomofo symbolsสวัสดี → ㄙㄚˇㄨㄚˋㄉㄧ˙',
      'Hanzi TransliterationUse Chinese characters for pronunciationสวัสดี → 薩瓦迪',
    ]);
  });

  it('closes on its close button', () => {
    services = testServices();
    const onClose = vi.fn();
    view.render(<ChineseDisplayDialog onClose={onClose} />);
    click(view.container().querySelector('button[aria-label="Close"]')!);
    expect(onClose).toHaveBeenCalledTimes(1);
  });
});

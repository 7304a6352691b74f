import { describe, expect, it, vi } from 'vitest';
import { makeThaiAnnotator } from './annotator';
import { withRomanizedRuns } from './romanizer';

const lesson = { เขา: { romanization: 'kháo' }, เป็น: { romanization: 'bpen' } };

describe('romanizations from beyond the lesson', () => {
  it('annotates whole runs the lesson does not know, while the lesson keeps its own words', async () => {
    const asked: string[] = [];
    const romanize = async (thai: string) => {
      asked.push(thai);
      return thai === 'ผมชอบ' ? 'phǒm chɔ̂ɔp' : null;
    };
    const dictionary = await withRomanizedRuns(lesson, ['เขา เป็น ผมชอบ', 'ผมชอบ!', 'ไม่รู้'], romanize);
    expect(asked.sort()).toEqual(['ผมชอบ', 'ไม่รู้']);
    expect(dictionary).toEqual({ ...lesson, ผมชอบ: { romanization: 'phǒm chɔ̂ɔp' } });
    expect(makeThaiAnnotator(dictionary)('เขา ผมชอบ ไม่รู้', 'romanization')).toBe('kháo phǒm chɔ̂ɔp ไม่รู้');
  });

  it('is the lesson dictionary itself without a romanizer, and passes over one that fails', async () => {
    expect(await withRomanizedRuns(lesson, ['ผม'], null)).toBe(lesson);
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const failing = async () => {
      throw new Error('dictionary not downloaded');
    };
    expect(await withRomanizedRuns(lesson, ['ผม'], failing)).toEqual(lesson);
    expect(warn).toHaveBeenCalledWith('Failed to romanize Thai text:', expect.any(Error));
    warn.mockRestore();
  });
});

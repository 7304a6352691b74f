import { describe, expect, it } from 'vitest';
import { segmentThaiWords, thaiContextWindow } from './thaiSegments';

describe('segmentThaiWords', () => {
  it('returns every segment, word-like or not, whose concatenation is the text', () => {
    const text = 'ฉันกินข้าว ok? ไปไหน';
    const segments = segmentThaiWords(text);
    expect(segments.join('')).toBe(text);
    expect(segments).toContain('กิน');
    expect(segments).toContain(' ');
    expect(segmentThaiWords('')).toEqual([]);
  });
});

describe('thaiContextWindow', () => {
  const segments = ['hello', ' ', 'ฉัน', 'ชอบ', 'กิน', 'ข้าว', 'ผัด', 'มาก', 'ๆ', '!'];

  it('takes at most three Thai neighbours on each side, offsets in code units', () => {
    expect(thaiContextWindow(segments, 6)).toEqual({ text: 'ชอบกินข้าวผัดมากๆ', start: 'ชอบกินข้าว'.length, end: 'ชอบกินข้าวผัด'.length });
  });

  it('stops at a segment that is not Thai and keeps to the radius', () => {
    expect(thaiContextWindow(segments, 2)).toEqual({ text: 'ฉันชอบกินข้าว', start: 0, end: 3 });
    expect(thaiContextWindow(segments, 5, 1)).toEqual({ text: 'กินข้าวผัด', start: 3, end: 7 });
  });

  it('gives none for a tap outside Thai', () => {
    expect(thaiContextWindow(segments, 0)).toBeNull();
    expect(thaiContextWindow(segments, 9)).toBeNull();
    expect(thaiContextWindow(segments, 42)).toBeNull();
  });
});

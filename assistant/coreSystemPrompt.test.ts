import { describe, expect, it } from 'vitest';
import { buildCoreSystemPrompt } from './coreSystemPrompt';
import { ROMANIZATION_RULES } from './romanizationRules';

const JULY_4 = new Date(2025, 6, 4, 12);

function headingsOf(prompt: string): string[] {
  return prompt.split('\n').filter((line) => line.startsWith('=== ') || line === 'FEATURE BLOCK');
}

describe('buildCoreSystemPrompt', () => {
  it('puts the sections in order, with the feature block before the learner and the task', () => {
    const prompt = buildCoreSystemPrompt(
      { userName: 'Dana', userLanguage: 'French', learnerContext: '  Lives in Chiang Mai.\n', additionalInstructionBlock: '\nFEATURE BLOCK\n' },
      JULY_4,
    );
    expect(headingsOf(prompt)).toEqual([
      '=== APP CONTEXT ===',
      '=== SAFETY AND INTEGRITY ===',
      '=== TONE AND VOICE — follow these exactly ===',
      'FEATURE BLOCK',
      '=== LEARNER ===',
      '=== TASK ===',
    ]);
    expect(prompt).toContain("Today's date is July 4, 2025.");
    expect(prompt).toContain('answer in the learner\'s native language: French');
    expect(prompt).toContain('=== LEARNER ===\nYou are talking with Dana.\nLives in Chiang Mai.\n');
    expect(prompt.endsWith('You are now connected with Dana. Complete the following:')).toBe(true);
  });

  it('names a learner without a name "the learner" and leaves out an empty context', () => {
    const prompt = buildCoreSystemPrompt({ userName: '  ', userLanguage: 'English', learnerContext: '' }, JULY_4);
    expect(prompt).toContain('=== LEARNER ===\nYou are talking with the learner.\n\n=== TASK ===');
    expect(prompt).toContain('connected with the learner.');
  });

  it('has only the task section when the learner section is not wanted', () => {
    const prompt = buildCoreSystemPrompt(
      { userName: 'Dana', userLanguage: 'English', learnerContext: 'Lives in Chiang Mai.', includeLearnerContextSection: false },
      JULY_4,
    );
    expect(prompt).not.toContain('=== LEARNER ===');
    expect(prompt).not.toContain('Chiang Mai');
    expect(prompt.endsWith('\n\n=== TASK ===\nComplete the following:')).toBe(true);
  });

  it('leaves out a blank feature block', () => {
    const withBlank = buildCoreSystemPrompt({ userLanguage: 'English', additionalInstructionBlock: ' \n ' }, JULY_4);
    expect(withBlank).toBe(buildCoreSystemPrompt({ userLanguage: 'English' }, JULY_4));
  });
});

describe('ROMANIZATION_RULES', () => {
  it("teaches the course's aspirated consonants beside the unaspirated ones", () => {
    expect(ROMANIZATION_RULES).toContain("Orvana's romanization system");
    for (const rule of ['ข ค ฆ = kh', 'ถ ท ธ ฐ ฑ ฒ = th', 'ผ พ ภ = ph', 'ก = g', 'ต ฏ = dt', 'ป = bp', 'ง = ŋ']) {
      expect(ROMANIZATION_RULES).toContain(rule);
    }
    expect(ROMANIZATION_RULES).not.toMatch(/ผ = p\b|พ = p\b|พ and ผ = p/);
  });
});

import { describe, expect, it } from 'vitest';
import { TASK_CATEGORIES, type TaskCategory } from './categories';
import { buildLearnerPlan, recommendedTimeBudget, roundToBudget } from './learnerPlan';

const LIVING_LEARNER = {
  onboardingChoices: {
    reason: 'living',
    learningGoal: 'personal',
    pace: '12',
    speakingLevel: 'none',
    readingLevel: 'none',
    writingInterest: 'invested',
  },
};

const choices = (answers: Record<string, unknown>) => ({ onboardingChoices: answers });

function expectWeights(actual: Record<TaskCategory, number>, expected: Record<TaskCategory, number>) {
  for (const category of TASK_CATEGORIES) expect(actual[category], category).toBeCloseTo(expected[category], 9);
}

describe('daily budget', () => {
  it.each([
    ['expert goal inside six months', { learningGoal: 'expert', pace: '6' }, 90, 'intensive', 'expert-track target inside six months'],
    ['fluent goal inside six months', { learningGoal: 'fluent', pace: '4w' }, 90, 'intensive', 'fluency target inside six months'],
    ['short survival trip', { learningGoal: 'survival', reason: 'visiting', pace: '1w' }, 15, 'light', 'short-trip survival target'],
    ['the living learner', LIVING_LEARNER.onboardingChoices, 30, 'steady', 'commitment score 1'],
    // fluent +2, nine months 0, dating +1, invested +1
    ['a committed partner', { learningGoal: 'fluent', pace: '9', reason: 'dating', writingInterest: 'invested' }, 60, 'serious', 'commitment score 4'],
    // expert +4, a year -1, living +1, speaking none +1
    ['an expert over a year', { learningGoal: 'expert', pace: '1y', reason: 'living', speakingLevel: 'none' }, 90, 'intensive', 'commitment score 5'],
    // survival -3, half a month while visiting -4, visiting -2
    ['a rushed visitor without a survival shortcut', { learningGoal: 'survival', pace: '2w', reason: 'media' }, 15, 'light', 'commitment score -7'],
    // nothing answered: personal -1
    ['no answers at all', {}, 30, 'steady', 'commitment score -1'],
    // skip -1, ten years -2, personal -1
    ['a relaxed learner who skips the script', { pace: '10y', writingInterest: 'skip' }, 15, 'light', 'commitment score -4'],
  ])('%s', (_name, answers, minutes, intensity, reason) => {
    const plan = buildLearnerPlan(choices(answers));
    expect(plan.dailyMinutes).toBe(minutes);
    expect(plan.recommendedTimeBudget).toBe(minutes);
    expect(plan.intensity).toBe(intensity);
    expect(plan.rationale[0]).toBe(reason);
  });

  it.each([
    // expert +4, nine months 0, dating +1
    [{ learningGoal: 'expert', pace: '9', reason: 'dating' }, 5, 90],
    [{ learningGoal: 'expert', pace: '9' }, 4, 60],
    [{ learningGoal: 'fluent', pace: '9' }, 2, 60],
    [{ learningGoal: 'fluent', pace: '9', writingInterest: 'skip' }, 1, 30],
    [{ learningGoal: 'personal' }, -1, 30],
    [{ learningGoal: 'personal', pace: '12' }, -2, 15],
  ])('puts commitment score thresholds at 5, 2 and -1 (%o)', (answers, score, minutes) => {
    const plan = buildLearnerPlan(choices(answers));
    expect(plan.rationale[0]).toBe(`commitment score ${score}`);
    expect(plan.dailyMinutes).toBe(minutes);
  });

  it('rounds minute counts onto the four budgets', () => {
    expect([0, 20, 21, 45, 46, 75, 76, 400].map(roundToBudget)).toEqual([15, 15, 30, 30, 60, 60, 90, 90]);
  });
});

describe('the living learner', () => {
  const plan = buildLearnerPlan(LIVING_LEARNER);

  it('wants the script from the alphabet up and blocks stories', () => {
    expect(plan).toMatchObject({ wantsThaiScript: true, avoidsThaiScript: false, startsWithAlphabet: true, allowsStories: false });
    expect(plan.blockedTaskCategories).toEqual(['stories']);
    expect(plan.rationale).toEqual(['commitment score 1', 'Thai script starts at alphabet level']);
  });

  it('weights conversation, culture, alphabet, reading and writing up', () => {
    expectWeights(plan.focusWeights, {
      review: 1,
      flashcards: 1,
      worksheet: 0.8,
      listening_speaking: 0.8,
      test: 0.9,
      conversation: 1.8,
      writing: 1.3,
      reading: 0.9,
      stories: 0,
      culture: 1.1,
      alphabet: 2.0,
    });
    // Equal weights keep the category order.
    expect(plan.recommendedTaskCategories).toEqual([
      'alphabet', 'conversation', 'writing', 'culture', 'review', 'flashcards', 'test', 'reading', 'worksheet', 'listening_speaking',
    ]);
  });

  it('has a year as its target and a beginner-of-nothing baseline', () => {
    expect(plan.targetMonths).toBe(12);
    expect(plan.targetDays).toBe(360);
    expect(plan.baseline).toEqual({ speakingScore: 2, listeningScore: 2, readingScore: 0, writingScore: 0, estimatedKnownWords: 20 });
  });
});

describe('script flags', () => {
  it('writing "skip" blocks every script category and says so', () => {
    const plan = buildLearnerPlan(choices({ reason: 'media', learningGoal: 'expert', readingLevel: 'beginner', writingInterest: 'skip', pace: '2y' }));
    expect(plan.avoidsThaiScript).toBe(true);
    expect(plan.wantsThaiScript).toBe(false);
    expect(plan.blockedTaskCategories).toEqual(['writing', 'reading', 'stories', 'alphabet']);
    expect(plan.rationale).toContain('Thai script explicitly deferred');
    expect(plan.baseline.writingScore).toBe(0);
  });

  it.each([
    ['a reader', { readingLevel: 'intermediate' }, { wantsThaiScript: true, startsWithAlphabet: false, allowsStories: true }],
    ['a visitor who said nothing about writing', { reason: 'visiting', readingLevel: 'none' }, { wantsThaiScript: false, startsWithAlphabet: false, allowsStories: false }],
    ['a visitor aiming for fluency', { reason: 'visiting', learningGoal: 'fluent' }, { wantsThaiScript: true, startsWithAlphabet: true, allowsStories: false }],
    ['anyone else without an answer', { reason: 'other' }, { wantsThaiScript: true, startsWithAlphabet: true, allowsStories: false }],
  ])('%s', (_name, answers, flags) => {
    const plan = buildLearnerPlan(choices(answers));
    expect(plan).toMatchObject(flags);
    if (!flags.wantsThaiScript) expect(plan.blockedTaskCategories).toEqual(expect.arrayContaining(['reading', 'alphabet']));
    if (flags.allowsStories) expect(plan.rationale).toContain('Thai reading level supports story tasks');
  });
});

describe('reading the learner document', () => {
  it('reads "none" from the choices although the top-level level is stored as "beginner"', () => {
    const plan = buildLearnerPlan({ speakingLevel: 'beginner', onboardingChoices: { speakingLevel: 'none' } });
    expect(plan.choices.speakingLevel).toBe('none');
    expect(plan.baseline.speakingScore).toBe(2);
  });

  it('accepts the answers at the top level of older profiles, trimmed, and drops unknown values', () => {
    const plan = buildLearnerPlan({ learningGoal: ' expert ', pace: '6', reason: 'tourism', readingLevel: 42 });
    expect(plan.choices).toEqual({ learningGoal: 'expert', pace: '6' });
    expect(plan.dailyMinutes).toBe(90);
  });

  it('uses the stored plan of a profile without answers', () => {
    const plan = buildLearnerPlan({ onboardingPlan: { dailyMinutes: 40, targetMonths: 9 } });
    expect(plan.dailyMinutes).toBe(30);
    expect(plan.rationale[0]).toBe('legacy stored onboarding plan');
    expect(plan.targetMonths).toBe(9);
    expect(plan.targetDays).toBe(270);
    expect(recommendedTimeBudget({ onboardingPlan: { dailyMinutes: 80 } })).toBe(90);
  });

  it('ignores the stored minutes once a reason, goal or pace is known, or when they are not a number', () => {
    expect(buildLearnerPlan({ onboardingPlan: { dailyMinutes: 90 }, onboardingChoices: { pace: 'none' } }).rationale[0]).toBe('commitment score -1');
    expect(buildLearnerPlan({ onboardingPlan: { dailyMinutes: '90' } }).dailyMinutes).toBe(30);
  });

  it('prefers the chosen pace to the stored target', () => {
    const plan = buildLearnerPlan({ onboardingPlan: { targetMonths: 9 }, onboardingChoices: { pace: '3w' } });
    expect(plan.targetMonths).toBeCloseTo(0.7, 9);
    expect(plan.targetDays).toBe(21);
  });
});

describe('baseline', () => {
  it.each([
    ['beginner by default', {}, { speakingScore: 10, listeningScore: 16, readingScore: 12, writingScore: 0, estimatedKnownWords: 120 }],
    ['intermediate speaker, expert reader', { speakingLevel: 'intermediate', readingLevel: 'expert' }, { speakingScore: 38, listeningScore: 44, readingScore: 80, writingScore: 66, estimatedKnownWords: 2280 }],
    ['advanced speaker, no reading', { speakingLevel: 'advanced', readingLevel: 'none' }, { speakingScore: 62, listeningScore: 68, readingScore: 0, writingScore: 0, estimatedKnownWords: 2400 }],
    ['expert who skips writing', { speakingLevel: 'expert', readingLevel: 'advanced', writingInterest: 'skip' }, { speakingScore: 74, listeningScore: 80, readingScore: 66, writingScore: 0, estimatedKnownWords: 3800 }],
  ])('%s', (_name, answers, expected) => {
    expect(buildLearnerPlan(choices(answers)).baseline).toEqual(expected);
  });
});

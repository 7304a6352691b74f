// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { LANGUAGE } from '../../base/i18n/strings';
import type { Lesson } from '../../course/lesson';
import { profileCreationRecord, type LearnerFields, type ReviewEntry } from '../../learner';
import { testServices } from '../../utils/testing/testServices';
import { generateLanguageAbilityContext, type AbilityContext } from './abilityContext';
import { NO_ACTIVITY, type AbilityInputs } from './abilityInputs';
import { conversationLevel, generateCompactContext } from './compactContext';

const strings = testServices().get(LANGUAGE).strings();
const NOW = new Date('2026-03-10T12:00:00Z');
const NOW_S = NOW.getTime() / 1000;

function lesson(id: string, words: number): Lesson {
  return {
    id,
    title: { en: `Topic ${id}` },
    vocabulary: Array.from({ length: words }, (_, i) => ({ thai: `w${id}-${i}`, phonetic: `p${i}`, translations: { en: `m${i}` }, audioUrl: '' })),
    worksheet: [],
    listeningSpeaking: null,
  };
}

const UNITS = [{ lessons: ['1.1', '1.2', '1.3'].map((id) => lesson(id, 10)) }, { lessons: ['2.1', '2.2', '2.3'].map((id) => lesson(id, 10)) }];
const ALL_WORDS = UNITS.flatMap((unit) => unit.lessons.flatMap((l) => l.vocabulary.map(({ thai }) => ({ thai, lessonId: l.id }))));

const schedule = (streakOf: (index: number) => number, count: number): Record<string, ReviewEntry> =>
  Object.fromEntries(ALL_WORDS.slice(0, count).map(({ thai, lessonId }, i) => [thai, { lessonId, streak: streakOf(i), dueAt: NOW_S + 86_400 }]));

function estimate(learner: LearnerFields, extra: Partial<AbilityInputs> = {}): AbilityContext {
  return generateLanguageAbilityContext({ uid: 'u1', learner, units: UNITS, customLessons: [], customWords: [], activity: NO_ACTIVITY, ...extra }, 'en', strings, NOW);
}

/** What account creation writes after onboarding answered speaking and reading "none". */
const newAccount = profileCreationRecord(
  { uid: 'u1', email: 'mali@example.com', displayName: null, photoURL: null } as never,
  { firstName: 'Mali', speakingLevel: 'none', readingLevel: 'none', onboardingChoices: { speakingLevel: 'none', readingLevel: 'none' }, hasCompletedOnboardingV2: true },
  undefined,
  NOW,
);

const midCourse: LearnerFields = {
  ...newAccount,
  totalPoints: 420,
  currentStreak: 6,
  weeklyPoints: { '2026-08': 120, '2026-09': 150, '2026-10': 90 },
  reviewSchedule: schedule((i) => [1, 2, 3, 5, 6][i % 5]!, 50),
  testScores: { '1.1': 80, '1.2': 60 },
  worksheetProgress: { '1.1': { '0': { type: 'MATCHING', results: [true] } } },
};

const allPassed: LearnerFields = {
  ...newAccount,
  totalPoints: 6000,
  currentStreak: 40,
  weeklyPoints: { '2026-07': 700, '2026-08': 800, '2026-09': 900, '2026-10': 1000 },
  reviewSchedule: schedule(() => 9, ALL_WORDS.length),
  testScores: Object.fromEntries(UNITS.flatMap((unit) => unit.lessons.map((l) => [l.id, 95]))),
  conversationPracticeCounts: { food: 6, travel: 5 },
  conversationTotalTimeMs: 5 * 3_600_000,
};

describe('the ability estimate of learner records', () => {
  it.each([
    // Account creation gives 10 points this week and a streak of 1: a little above the 80-word floor.
    { name: 'new account', learner: newAccount, words: 98, speaking: 2, listening: 12, reading: 0, writing: 0, numeric: 5, level: 'A0', sub: 'mid', confidence: 0.53 },
    // Before any points or streak, the floor holds.
    { name: 'no points, no streak', learner: { ...newAccount, totalPoints: 0, currentStreak: 0, weeklyPoints: {} }, words: 80, speaking: 2, listening: 11, reading: 0, writing: 0, numeric: 4, level: 'A0', sub: 'mid', confidence: 0.53 },
  ])('$name', ({ learner, words, speaking, listening, reading, writing, numeric, level, sub, confidence }) => {
    const context = estimate(learner);
    expect(context.skills.vocabulary.estimatedKnownWords).toBe(words);
    expect([context.skills.speaking.score, context.skills.listening.score, context.skills.reading.thaiScript.score, context.skills.writing.score]).toEqual([
      speaking,
      listening,
      reading,
      writing,
    ]);
    expect(context.estimatedCEFR).toEqual({ level, subLevel: sub, numericScore: numeric, confidence });
    expect(context.summary).not.toContain('streak');
    expect(context.summary).toContain('Mali is at CEFR level A0 (mid).');
  });

  it('grows from a new account through mid-course to every unit passed', () => {
    const [fresh, mid, done] = [newAccount, midCourse, allPassed].map((learner) => estimate(learner));
    expect(fresh!.estimatedCEFR.numericScore).toBeLessThan(mid!.estimatedCEFR.numericScore);
    expect(mid!.estimatedCEFR.numericScore).toBeLessThan(done!.estimatedCEFR.numericScore);
    // 50 tracked words and no saved words cap the estimate at 2.5 words each.
    expect(mid!.skills.vocabulary.estimatedKnownWords).toBe(125);
    expect(mid!.engagement).toMatchObject({ lessonsCompleted: 2, totalLessonsAvailable: 6, curriculumProgress: 33, averageTestScore: 70, averageWeeklyPoints: 120 });
    expect(mid!.topicsCovered).toEqual(['Topic 1.1', 'Topic 1.2', 'Topic 1.3', 'Topic 2.1', 'Topic 2.2']);
    expect(mid!.summary).toContain('They are on a 6-day streak.');
    expect(done!.engagement).toMatchObject({ curriculumProgress: 100, averageTestScore: 95, engagementLevel: 'intensive', totalConversationSessions: 11 });
    expect(done!.engagement.conversationTimeFormatted).toBe('5h 0m');
    expect(done!.skills.speaking.strengths).toContain('Practices conversation regularly');
    expect(done!.skills.vocabulary.masteredWords).toHaveLength(20);
  });

  it('caps the estimate by the words tracked: 2.5 each, or 1.5 with 50 saved words, never below the floor', () => {
    const busy = { ...newAccount, totalPoints: 50_000, currentStreak: 200, reviewSchedule: schedule(() => 2, 40) };
    expect(estimate(busy).skills.vocabulary.estimatedKnownWords).toBe(100);
    const customWords = Array.from({ length: 50 }, (_, i) => ({ thai: `saved${i}` }));
    // 40 × 1.5 = 60, below the floor: 40 words at 0.48 (19) + 30 is under the least floor of 80.
    expect(estimate(busy, { customWords }).skills.vocabulary.estimatedKnownWords).toBe(80);
    const oneCard = { ...newAccount, reviewSchedule: schedule(() => 1, 1) };
    expect(estimate(oneCard).skills.vocabulary.estimatedKnownWords).toBe(80);
  });

  it('defers the script when the plan avoids it', () => {
    const skipping = { ...midCourse, onboardingChoices: { speakingLevel: 'intermediate', readingLevel: 'intermediate', writingInterest: 'skip' } };
    const context = estimate(skipping);
    expect(context.skills.writing).toEqual({ score: 0, description: strings.t('languageAbilityWritingScriptDeferred') });
    expect(context.skills.reading.description).toBe(strings.t('languageAbilityReadingScriptDeferred'));
    const { canReadConsonants, canReadVowels, canReadToneMarks, canReadFullWords } = context.skills.reading.thaiScript;
    expect([canReadConsonants, canReadVowels, canReadToneMarks, canReadFullWords]).toEqual([false, false, false, false]);
    expect(generateCompactContext(context, '', strings)).toContain('Thai script: deferred');
  });

  it('reads activity of features that arrive later', () => {
    const activity = {
      totalWordsRead: 3000,
      speechSessions: [{ pronunciationScore: 8, fluencyScore: 8, toneScore: 8, confidenceScore: 8, videoDurationSeconds: 600 }],
      cultureWatchTimesMs: [2 * 3_600_000],
    };
    const without = estimate(midCourse);
    const withActivity = estimate(midCourse, { activity });
    expect(withActivity.skills.listening.score).toBeGreaterThan(without.skills.listening.score);
    expect(withActivity.skills.reading.thaiScript.canReadFullWords).toBe(true);
    expect(withActivity.estimatedCEFR.confidence).toBeCloseTo(without.estimatedCEFR.confidence + 0.1, 5);
  });

  it('names 30 known words for the model: 15 mastered, 10 familiar and 5 learning', () => {
    const learner = { ...newAccount, reviewSchedule: schedule((i) => (i < 20 ? 6 : i < 35 ? 3 : 1), 50) };
    const known = estimate(learner).knownVocabulary;
    expect(known).toHaveLength(30);
    expect(known.map(({ mastery }) => mastery)).toEqual([...Array(15).fill('mastered'), ...Array(10).fill('familiar'), ...Array(5).fill('learning')]);
    expect(known[0]).toEqual({ thai: 'w1.1-0', romanization: 'p0', meaning: 'm0', mastery: 'mastered' });
  });
});

describe('the compact learner context', () => {
  it('lists the profile lines, then the personal context', () => {
    const learner = { ...midCourse, onboardingChoices: { speakingLevel: 'none', readingLevel: 'none', learningGoal: 'fluent', reason: 'living', pace: '6' } };
    const text = generateCompactContext(estimate(learner), '  I cook Thai food.  ', strings);
    const lines = text.split('\n');
    expect(lines[0]).toBe('=== LEARNER PROFILE ===');
    expect(lines[2]).toBe('Self-assessed: speaking none, reading none');
    expect(text).toContain('Goal: ');
    expect(text).toMatch(/Reason: .+; pace: 6 months; writing: unspecified/);
    expect(lines.slice(-3)).toEqual(['', 'Personal context:', 'I cook Thai food.']);
  });
});

describe('the conversation level', () => {
  it.each([
    { stored: 'B2', learner: {}, level: 'B2' },
    { stored: 'B3', learner: { onboardingChoices: { speakingLevel: 'intermediate' } }, level: 'B1' },
    { stored: null, learner: { speakingLevel: 'none' }, level: 'A0' },
    { stored: null, learner: { speakingLevel: 'expert' }, level: 'C1' },
    { stored: null, learner: {}, level: null },
  ])('stored $stored → $level', ({ stored, learner, level }) => {
    expect(conversationLevel(stored, learner)).toBe(level);
  });
});

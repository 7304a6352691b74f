// The learner's estimated ability, computed on the device from fixed curves: a CEFR level, four
// skill scores, the known-word estimate, a summary and recommendations. No model is asked.
import type { Strings } from '../../base/i18n/strings';
import { learnerText, readingPagesViewed, reviewSchedule, starredWords, testScores, worksheetProgress } from '../../learner';
import { buildLearnerPlan, type Level, type LearnerPlan } from '../plan';
import type { AbilityInputs } from './abilityInputs';
import { boost, cefrOf, clamp, descriptionLevel, speakingLevelBonus, wordsToScore, type CefrLevel, type SubLevel } from './curves';
import { engagementFigures, formatDuration, reviewStatistics, type EngagementLevel } from './learnerFigures';
import { knownVocabulary, practisedLessonIds, practisedWords, topicsCovered, type PractisedWord } from './practisedWords';

export interface SkillEstimate {
  score: number;
  description: string;
  strengths: string[];
  weaknesses: string[];
}

export interface AbilityContext {
  uid: string;
  generatedAt: number;
  selfAssessed: {
    speakingLevel: Level;
    readingLevel: Level;
    learningGoal: string;
    reason: string;
    pace: string;
    writingInterest: string;
  };
  estimatedCEFR: { level: CefrLevel; subLevel: SubLevel; numericScore: number; confidence: number };
  skills: {
    speaking: SkillEstimate;
    listening: SkillEstimate;
    reading: {
      thaiScript: { score: number; canReadConsonants: boolean; canReadVowels: boolean; canReadToneMarks: boolean; canReadFullWords: boolean };
      description: string;
    };
    writing: { score: number; description: string };
    vocabulary: { estimatedKnownWords: number; masteredWords: string[]; learningWords: string[]; topicsCovered: string[] };
  };
  engagement: {
    currentStreak: number;
    longestStreak: number;
    totalPointsEarned: number;
    averageWeeklyPoints: number;
    conversationTimeFormatted: string;
    totalConversationSessions: number;
    lessonsCompleted: number;
    totalLessonsAvailable: number;
    curriculumProgress: number;
    averageTestScore: number;
    engagementLevel: EngagementLevel;
  };
  summary: string;
  knownVocabulary: PractisedWord[];
  topicsCovered: string[];
  recommendations: string[];
  /** The plan the estimate was made against (the compact context names its tasks). */
  plan: LearnerPlan;
}

const DAILY_PLAN_INTENSITY_KEYS = {
  light: 'languageAbilityIntensityLight',
  steady: 'languageAbilityIntensitySteady',
  serious: 'languageAbilityIntensitySerious',
  intensive: 'languageAbilityIntensityIntensive',
} as const;

export const intensityKey = (intensity: keyof typeof DAILY_PLAN_INTENSITY_KEYS) => DAILY_PLAN_INTENSITY_KEYS[intensity];

const round2 = (value: number) => Math.round(value * 100) / 100;
const meanOf = (values: readonly number[]) => (values.length === 0 ? 0 : values.reduce((sum, value) => sum + value, 0) / values.length);

export function generateLanguageAbilityContext(inputs: AbilityInputs, locale: string, strings: Strings, now: Date = new Date()): AbilityContext {
  const { t } = strings;
  const { learner, units, customLessons, customWords, activity } = inputs;
  const plan = buildLearnerPlan(learner);
  const { choices, baseline } = plan;
  const speakingLevel = choices.speakingLevel ?? 'beginner';
  const readingLevel = choices.readingLevel ?? 'beginner';
  const schedule = reviewSchedule(learner);
  const scores = testScores(learner);
  const courseLessonCount = units.reduce((sum, unit) => sum + unit.lessons.length, 0);

  const stats = reviewStatistics(schedule, units, customLessons, Math.floor(now.getTime() / 1000));
  const engagement = engagementFigures(learner, courseLessonCount, customLessons.length);
  const cultureHours = activity.cultureWatchTimesMs.reduce((sum, ms) => sum + Math.max(0, ms), 0) / 3_600_000;
  const { conversationHours: h, conversationSessions: sessions, currentStreak: streak } = engagement;

  // Known words: what onboarding suggested, grown by the schedule and by time spent with Thai.
  let sum =
    baseline.estimatedKnownWords +
    1.15 * stats.weightedKnownWords +
    boost(120, h) +
    boost(145, cultureHours) +
    boost(45, sessions) +
    boost(30, streak) +
    boost(28, Math.sqrt(Math.max(0, engagement.totalPoints))) +
    boost(70, engagement.averageWeeklyPoints / 35) +
    stats.discipline * boost(80, stats.scheduleCount / 20);
  if (choices.reason === 'living' || choices.reason === 'dating') sum *= 1.2;
  if (choices.reason === 'media') sum *= 1.08;
  const floor = Math.max(80, stats.weightedKnownWords + 0.8 * stats.mastered + 30);
  let knownWords = Math.round(clamp(Math.max(sum, floor), 50, 20_000));
  if (stats.tracked > 0) {
    // The cap keeps a few tracked words from claiming many, but never cuts below the floor:
    // otherwise answering the first card would drop the estimate below a new learner's.
    const ratio = new Set(customWords.map(({ thai }) => thai)).size >= 50 ? 1.5 : 2.5;
    knownWords = Math.min(knownWords, Math.round(Math.max(baseline.estimatedKnownWords, Math.floor(stats.tracked * ratio), floor)));
  }

  const wordsScore = wordsToScore(knownWords);
  const speechSessions = activity.speechSessions;
  const pronunciation = meanOf(
    speechSessions.map((s) => 0.3 * s.pronunciationScore + 0.25 * s.fluencyScore + 0.25 * s.toneScore + 0.2 * s.confidenceScore),
  );
  const speechHours = speechSessions.reduce((total, s) => total + Math.max(0, s.videoDurationSeconds), 0) / 3600;
  const levelBonus = speakingLevelBonus(speakingLevel);

  const speaking = Math.round(
    clamp(
      Math.max(
        baseline.speakingScore,
        wordsScore - 10 + boost(8, h) + boost(7, speechHours) + 2 * Math.max(0, pronunciation - 5) + levelBonus + 4 * stats.discipline,
      ),
      0,
      100,
    ),
  );
  const listening = Math.max(
    Math.round(
      clamp(
        Math.max(baseline.listeningScore, wordsScore + 4 + boost(7, h) + boost(9, cultureHours) + boost(2.5, sessions) + levelBonus + 5 * stats.discipline),
        0,
        100,
      ),
    ),
    Math.min(speaking + 3, 100),
  );

  const wordsRead = Math.max(0, activity.totalWordsRead);
  const pages = Object.keys(readingPagesViewed(learner)).length;
  const submissions = Object.values(worksheetProgress(learner)).reduce((total, lesson) => total + Object.keys(lesson).length, 0);
  const readingFloor = {
    expert: Math.max(74, Math.round(0.62 * (wordsScore + listening))),
    advanced: Math.max(64, Math.round(0.56 * (wordsScore + listening))),
    intermediate: Math.max(42, Math.round(0.68 * wordsScore)),
    none: 0,
    beginner: 12,
  }[readingLevel];
  const activityBoost = boost(4.5, wordsRead / 400) + boost(2.2, pages) + boost(2.8, submissions);
  const reading = Math.round(clamp(Math.max(readingFloor, baseline.readingScore) + activityBoost, 0, 100));
  const deferred = plan.avoidsThaiScript;
  const can = (score: number, minPages: number, minWords: number) => !deferred && (reading >= score || pages >= minPages || wordsRead >= minWords);
  const thaiScript = {
    score: reading,
    canReadConsonants: can(15, 3, 150),
    canReadVowels: can(25, 10, 450),
    canReadToneMarks: can(40, 20, 1200),
    canReadFullWords: can(52, 35, 2400),
  };
  const writing = deferred ? 0 : Math.round(clamp(Math.max(reading - 12, baseline.writingScore) + boost(6.5, submissions / 8), 0, 100));

  const skillMean = deferred ? 0.42 * listening + 0.42 * speaking + 0.16 * wordsScore : meanOf([listening, speaking, reading, writing]);
  const baselineFloor = Math.round(
    clamp(
      0.45 * wordsToScore(baseline.estimatedKnownWords) +
        0.25 * baseline.speakingScore +
        0.2 * baseline.listeningScore +
        (deferred ? 0 : 0.1 * baseline.readingScore),
      0,
      100,
    ),
  );
  const numericScore = Math.round(clamp(Math.max(baselineFloor, 0.7 * wordsScore + 0.3 * skillMean), 0, 100));
  const { level, subLevel } = cefrOf(numericScore);
  const confidence = round2(
    clamp(
      0.45 +
        (stats.tracked >= 50 ? 0.1 : 0) +
        (stats.scheduleCount >= 50 ? 0.05 : 0) +
        (stats.scheduleCount > 0 && stats.due / stats.scheduleCount < 0.35 ? 0.05 : 0) +
        (sessions >= 5 ? 0.1 : 0) +
        (cultureHours >= 2 ? 0.05 : 0) +
        (wordsRead >= 1000 ? 0.05 : 0) +
        (speechSessions.length >= 3 ? 0.05 : 0) +
        (engagement.averageTestScore !== null ? 0.05 : 0) +
        (choices.speakingLevel !== undefined || choices.readingLevel !== undefined ? 0.08 : 0) +
        (choices.learningGoal !== undefined || choices.pace !== undefined ? 0.04 : 0),
      0.35,
      0.95,
    ),
  );

  const speakingStrengths = [
    sessions >= 10 && 'languageAbilityStrengthRegularConversation',
    engagement.conversationTopics >= 5 && 'languageAbilityStrengthMultipleTopics',
    speakingLevel !== 'beginner' && speakingLevel !== 'none' && 'languageAbilityStrengthPriorSpeaking',
    speechSessions.length >= 5 && 'languageAbilityStrengthConsistentSpeech',
    pronunciation >= 7 && 'languageAbilityStrengthPronunciationFluency',
  ];
  const speakingWeaknesses = [
    sessions < 5 && 'languageAbilityWeaknessLimitedConversation',
    engagement.conversationTopics < 3 && 'languageAbilityWeaknessMoreTopics',
    speechSessions.length > 0 && pronunciation < 5 && 'languageAbilityWeaknessPronunciationTone',
  ];
  const texts = (keys: ReadonlyArray<string | false>) => keys.filter((key): key is string => key !== false).map((key) => t(key));

  const practised = practisedLessonIds(schedule, scores);
  const words = practisedWords(units, practised, schedule, starredWords(learner), locale);
  const topics = topicsCovered(units, practised, locale);
  const conversationTime = formatDuration(engagement.conversationTimeMs, locale);
  const firstName = learnerText(learner, 'firstName').trim();

  const summary = [
    t('summaryCefrStatement', { name: firstName || t('languageAbilityThisLearner'), level: `${level} (${subLevel})` }),
    t('summaryVocab', { words: knownWords }),
    t('summaryConversations', { sessions, time: conversationTime }),
    t('languageAbilitySummarySkillScores', { speaking, listening, reading, writing }),
    t(deferred ? 'languageAbilitySummaryDailyPlanScriptDeferred' : 'languageAbilitySummaryDailyPlan', {
      intensity: t(intensityKey(plan.intensity)),
      minutes: plan.dailyMinutes,
    }),
    ...(streak > 1 ? [t('summaryStreak', { days: streak })] : []),
  ].join(' ');

  const averageTestScore = engagement.averageTestScore ?? 0;
  const recommendations = texts([
    plan.dailyMinutes >= 90 && 'languageAbilityRecommendationNinetyMinutePlan',
    listening - speaking > 18 && 'languageAbilityRecommendationSpeakingDrills',
    plan.wantsThaiScript && reading < 40 && 'languageAbilityRecommendationReadingSessions',
    (knownWords < 500 || streak < 5) && 'languageAbilityRecommendationReviewStreak',
    sessions < 5 && 'languageAbilityRecommendationConversationMinutes',
    engagement.averageTestScore !== null && averageTestScore > 0 && averageTestScore < 70 && 'languageAbilityRecommendationRetest',
  ]).slice(0, 4);

  return {
    uid: inputs.uid,
    generatedAt: now.getTime(),
    selfAssessed: {
      speakingLevel,
      readingLevel,
      learningGoal: choices.learningGoal ?? learnerText(learner, 'learningGoal'),
      reason: choices.reason ?? '',
      pace: choices.pace ?? '',
      writingInterest: choices.writingInterest ?? '',
    },
    estimatedCEFR: { level, subLevel, numericScore, confidence },
    skills: {
      speaking: {
        score: speaking,
        description: t(`speakingDescLevel${descriptionLevel(speaking, 'speaking')}`),
        strengths: texts(speakingStrengths),
        weaknesses: texts(speakingWeaknesses),
      },
      listening: {
        score: listening,
        description: t(`listeningDescLevel${descriptionLevel(listening, 'listening')}`),
        strengths: texts([engagement.conversationTimeMs >= 30 * 60_000 && 'languageAbilityStrengthExtendedListening']),
        weaknesses: texts([sessions < 5 && cultureHours < 2 && 'languageAbilityWeaknessMoreListening']),
      },
      reading: {
        thaiScript,
        description: deferred ? t('languageAbilityReadingScriptDeferred') : t(`readingDescLevel${descriptionLevel(reading, 'reading')}`),
      },
      writing: {
        score: writing,
        description: deferred ? t('languageAbilityWritingScriptDeferred') : t(`writingDescLevel${descriptionLevel(writing, 'writing')}`),
      },
      vocabulary: {
        estimatedKnownWords: knownWords,
        masteredWords: words.filter((word) => word.mastery === 'mastered').slice(0, 20).map(({ thai }) => thai),
        learningWords: words.filter((word) => word.mastery === 'learning').slice(0, 10).map(({ thai }) => thai),
        topicsCovered: topics,
      },
    },
    engagement: {
      currentStreak: streak,
      longestStreak: engagement.longestStreak,
      totalPointsEarned: engagement.totalPoints,
      averageWeeklyPoints: engagement.averageWeeklyPoints,
      conversationTimeFormatted: conversationTime,
      totalConversationSessions: sessions,
      lessonsCompleted: engagement.lessonsCompleted,
      totalLessonsAvailable: engagement.lessonsAvailable,
      curriculumProgress: engagement.curriculumProgress,
      averageTestScore,
      engagementLevel: engagement.level,
    },
    summary,
    knownVocabulary: knownVocabulary(words),
    topicsCovered: topics,
    recommendations,
    plan,
  };
}

/** The interface's sentence for a level. */
export function getCEFRDescription(level: CefrLevel, strings: Strings): string {
  return strings.t(`cefrDescription${level}`);
}

// The short learner profile given to the model with its system prompt, in the learner's
// interface language, and the level a conversation partner speaks at.
import type { Strings } from '../../base/i18n/strings';
import { learnerText, type LearnerFields } from '../../learner';
import { buildLearnerPlan, paceToMonths, readOnboardingChoices, type TaskCategory } from '../plan';
import { intensityKey, type AbilityContext } from './abilityContext';
import { isCefrLevel, type CefrLevel } from './curves';

const TASK_TITLE_KEYS: Readonly<Record<TaskCategory, string>> = {
  review: 'planTaskReviewTitle',
  flashcards: 'planTaskFlashcardsFallbackTitle',
  worksheet: 'planTaskWorksheetFallbackTitle',
  listening_speaking: 'planTaskListeningSpeakingFallbackTitle',
  test: 'planTaskTestFallbackTitle',
  conversation: 'planTaskConversationTitle',
  writing: 'planTaskWritingTitle',
  reading: 'planTaskThaiScriptTitle',
  stories: 'planTaskStoriesTitle',
  culture: 'planTaskCultureTitle',
  alphabet: 'planTaskAlphabetTitle',
};

const ENGAGEMENT_KEYS = { casual: 'casualLearner', regular: 'regularLearner', dedicated: 'dedicatedLearner', intensive: 'intensiveLearner' } as const;

const capitalized = (value: string) => value.charAt(0).toUpperCase() + value.slice(1);

export function generateCompactContext(context: AbilityContext, personalContext: string, { t }: Strings): string {
  const { estimatedCEFR: cefr, selfAssessed, engagement, skills } = context;
  const levelName = (level: string) => (level ? t(`languageAbilityLevel${capitalized(level)}`) : t('languageAbilityRawUnknown'));
  // The plan as the answers alone make it, without the stored figures of older profiles.
  const answeredPlan = buildLearnerPlan({ onboardingChoices: context.plan.choices });
  const script = skills.reading.thaiScript;
  const abilities = [
    script.canReadConsonants && t('languageAbilityScriptConsonants'),
    script.canReadVowels && t('languageAbilityScriptVowels'),
    script.canReadToneMarks && t('languageAbilityScriptTones'),
    script.canReadFullWords && t('languageAbilityScriptFullWords'),
  ].filter((text): text is string => typeof text === 'string');
  const months = paceToMonths(selfAssessed.pace);

  const lines = [
    t('languageAbilityRawProfileHeader'),
    t('languageAbilityRawCefr', { level: cefr.level, subLevel: cefr.subLevel, confidence: Math.round(cefr.confidence * 100) }),
    t('languageAbilityRawSelfAssessed', { speaking: levelName(selfAssessed.speakingLevel), reading: levelName(selfAssessed.readingLevel) }),
    t('languageAbilityRawProgress', { lessons: engagement.lessonsCompleted, score: engagement.averageTestScore }),
    t('languageAbilityRawVocabulary', { words: skills.vocabulary.estimatedKnownWords }),
    t('languageAbilityRawEngagement', {
      level: t(ENGAGEMENT_KEYS[engagement.engagementLevel]),
      streak: engagement.currentStreak,
      time: engagement.conversationTimeFormatted,
    }),
    t('languageAbilityRawDailyPlan', {
      minutes: answeredPlan.dailyMinutes,
      intensity: t(intensityKey(answeredPlan.intensity)),
      categories: answeredPlan.recommendedTaskCategories
        .slice(0, 5)
        .map((category) => t(TASK_TITLE_KEYS[category]))
        .join(', '),
    }),
    context.plan.avoidsThaiScript
      ? t('languageAbilityRawScriptDeferred')
      : t('languageAbilityRawScriptCanRead', { abilities: abilities.length > 0 ? abilities.join(', ') : t('languageAbilityScriptBasicCharacters') }),
  ];
  if (context.topicsCovered.length > 0) lines.push(t('languageAbilityRawTopics', { topics: context.topicsCovered.join(', ') }));
  const goal = selfAssessed.learningGoal;
  if (goal) {
    const label = context.plan.choices.learningGoal ? t(`onboardingV2Goal${capitalized(goal)}`) : goal;
    lines.push(t('languageAbilityRawGoal', { goal: label }));
  }
  if (selfAssessed.reason || selfAssessed.pace) {
    lines.push(
      t('languageAbilityRawOnboarding', {
        reason: selfAssessed.reason ? t(`onboardingV2Why${capitalized(selfAssessed.reason)}`) : t('languageAbilityRawUnknown'),
        pace: months === null ? t('languageAbilityRawNone') : t('onboardingV2PaceMonths', { months: Math.round(months * 10) / 10 }),
        writing: selfAssessed.writingInterest ? t(`onboardingV2Writing${capitalized(selfAssessed.writingInterest)}`) : t('languageAbilityRawUnspecified'),
      }),
    );
  }
  if (personalContext.trim()) lines.push('', t('languageAbilityRawContextHeader'), personalContext.trim());
  return lines.join('\n');
}

const SPOKEN_LEVEL_CEFR: Readonly<Record<string, CefrLevel>> = { none: 'A0', beginner: 'A1', intermediate: 'B1', advanced: 'B2', expert: 'C1' };

/** The level a conversation partner speaks at: the latest stored estimate, else the learner's own answer. */
export function conversationLevel(storedLevel: unknown, learner: LearnerFields): CefrLevel | null {
  if (isCefrLevel(storedLevel)) return storedLevel;
  const answered = readOnboardingChoices(learner).speakingLevel ?? learnerText(learner, 'speakingLevel');
  return Object.hasOwn(SPOKEN_LEVEL_CEFR, answered) ? SPOKEN_LEVEL_CEFR[answered]! : null;
}

// The Thai display modes each interface language offers, and the mode a learner starts in.
import { resolveLanguage, type ThaiDisplayMode } from '../../base/i18n/registry';
import { learnerText, onboardingAnswers, type LearnerFields } from '../../learner';
import type { ChineseDisplayMode } from './chineseDisplay';

export type { ThaiDisplayMode };

export function displayModesFor(languageCode: string): ThaiDisplayMode[] {
  return [...resolveLanguage(languageCode).thaiTextDisplay.modes];
}

export function displayModeLabel(mode: ThaiDisplayMode, languageCode: string): string {
  return resolveLanguage(languageCode).thaiTextDisplay.labels[mode];
}

/**
 * The Chinese preference where the language has Chinese phonetics and one is chosen; otherwise
 * romanization for a learner who skips writing or reads no or beginner Thai, else Thai script.
 */
export function defaultDisplayMode(languageCode: string, learnerProfile: LearnerFields | null, chinesePreference: ChineseDisplayMode): ThaiDisplayMode {
  if (resolveLanguage(languageCode).features.chinesePhonetics && chinesePreference !== 'off') return chinesePreference;
  const profile = learnerProfile ?? {};
  const choices = onboardingAnswers(profile);
  const writingInterest = learnerText(choices, 'writingInterest').trim();
  const readingLevel = learnerText(choices, 'readingLevel') || learnerText(profile, 'readingLevel');
  return writingInterest === 'skip' || readingLevel === 'none' || readingLevel === 'beginner' ? 'romanization' : 'thai';
}

/**
 * The mode a screen shows: the learner's explicit choice while it is offered, else the default
 * when offered, else Thai script.
 */
export function shownDisplayMode(offered: readonly ThaiDisplayMode[], explicit: ThaiDisplayMode | null, fallback: ThaiDisplayMode): ThaiDisplayMode {
  if (explicit && offered.includes(explicit)) return explicit;
  return offered.includes(fallback) ? fallback : 'thai';
}

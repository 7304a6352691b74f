// The application-wide ability estimate: recomputed 3 s after the learner's record, the course,
// their personal words or the interface language last changed, so a burst of updates costs one
// computation. Screens and model prompts read its state.
import type { Strings } from '../../base/i18n/strings';
import type { LearnerScoped } from '../../base/services/learnerLifecycle';
import { serviceKey } from '../../base/services/registry';
import { createStore, type Store } from '../../base/services/store';
import { SETTINGS_KEYS } from '../../base/settings/keys';
import type { SettingsStore } from '../../base/settings/settingsStore';
import { learnerText, type LearnerDocument } from '../../learner';
import type { Lesson } from '../../course/lesson';
import type { LessonUnits } from '../../vocabulary/review';
import { generateLanguageAbilityContext, getCEFRDescription, type AbilityContext } from './abilityContext';
import type { AbilityActivity, SpeechSession } from './abilityInputs';
import { generateCompactContext } from './compactContext';
import type { CefrLevel } from './curves';

export interface AbilityState {
  abilityContext: AbilityContext | null;
  /** Empty until a context exists. */
  compactContext: string;
  computing: boolean;
}

export interface AbilityEstimate extends Store<AbilityState>, LearnerScoped {
  /** Computes again (after the usual pause). */
  refreshContext(): void;
  /** A context exists and no computation runs. */
  isReady(): boolean;
  getCEFRLevelDescription(level: CefrLevel): string;
}

export const ABILITY = serviceKey<AbilityEstimate>('abilityEstimate');

/**
 * Activity kept by features outside the learner document. A feature that does not exist yet
 * leaves its reader out; a reader that fails counts as no activity.
 */
export interface AbilityActivitySources {
  totalWordsRead?(uid: string): Promise<number>;
  speechSessions?(uid: string): Promise<readonly SpeechSession[]>;
  cultureWatchTimesMs?(uid: string): Promise<readonly number[]>;
}

export interface AbilityEstimateOptions {
  session: Store<{ userProfile: LearnerDocument | null }>;
  catalog: Store<{ units: readonly LessonUnits[] }>;
  personal: Store<{ uid: string | null; lessons: readonly Lesson[]; words: readonly { thai: string }[] }>;
  language: Store<unknown> & { strings(): Strings };
  settings: SettingsStore;
  activity?: AbilityActivitySources;
  delayMs?: number;
  log?: Pick<Console, 'warn'>;
}

export const ABILITY_DELAY_MS = 3000;

const EMPTY: AbilityState = { abilityContext: null, compactContext: '', computing: false };

export const conversationLevelKey = (uid: string) => SETTINGS_KEYS.CONVERSATION_CEFR_PREFIX + uid;

export function createAbilityEstimate({
  session,
  catalog,
  personal,
  language,
  settings,
  activity = {},
  delayMs = ABILITY_DELAY_MS,
  log = console,
}: AbilityEstimateOptions): AbilityEstimate {
  const state = createStore(EMPTY);
  let uid: string | null = null;
  let generation = 0;
  let timer: ReturnType<typeof setTimeout> | undefined;
  let stops: Array<() => void> = [];

  async function readActivity(learner: string): Promise<AbilityActivity> {
    const read = async <T>(reader: ((uid: string) => Promise<T>) | undefined, empty: T): Promise<T> => {
      if (!reader) return empty;
      try {
        return await reader(learner);
      } catch (error) {
        log.warn('Failed to read activity for the ability estimate:', error);
        return empty;
      }
    };
    const [totalWordsRead, speechSessions, cultureWatchTimesMs] = await Promise.all([
      read(activity.totalWordsRead, 0),
      read(activity.speechSessions, []),
      read(activity.cultureWatchTimesMs, []),
    ]);
    return { totalWordsRead, speechSessions, cultureWatchTimesMs };
  }

  async function compute(current: number, learner: string): Promise<void> {
    const profile = session.getState().userProfile;
    if (!profile) {
      state.setState(EMPTY);
      return;
    }
    state.update({ computing: true });
    try {
      const words = await readActivity(learner);
      if (current !== generation) return;
      const own = personal.getState();
      const strings = language.strings();
      const context = generateLanguageAbilityContext(
        {
          uid: learner,
          learner: profile,
          units: catalog.getState().units,
          customLessons: own.uid === learner ? own.lessons : [],
          customWords: own.uid === learner ? own.words : [],
          activity: words,
        },
        strings.languageCode,
        strings,
      );
      settings.setRaw(conversationLevelKey(learner), context.estimatedCEFR.level);
      const compactContext = generateCompactContext(context, learnerText(profile, 'learnerPersonalContext'), strings);
      state.setState({ abilityContext: context, compactContext, computing: false });
    } catch (error) {
      if (current !== generation) return;
      log.warn('Failed to generate language ability context:', error);
      state.setState(EMPTY);
    }
  }

  function schedule(): void {
    clearTimeout(timer);
    const current = ++generation;
    const learner = uid;
    if (!learner) return;
    timer = setTimeout(() => void compute(current, learner), delayMs);
  }

  return {
    getState: state.getState,
    subscribe: state.subscribe,
    startLearner(next) {
      for (const stop of stops.splice(0)) stop();
      uid = next;
      state.setState(EMPTY);
      stops = [session, catalog, personal, language].map((source) => source.subscribe(schedule));
      schedule();
    },
    stopLearner() {
      for (const stop of stops.splice(0)) stop();
      uid = null;
      generation += 1;
      clearTimeout(timer);
      state.setState(EMPTY);
    },
    refreshContext: schedule,
    isReady: () => state.getState().abilityContext !== null && !state.getState().computing,
    getCEFRLevelDescription: (level) => getCEFRDescription(level, language.strings()),
  };
}

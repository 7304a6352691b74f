// What every test attempt, lesson or unit, takes from the learner's settings and the services.
import { MODEL, type ModelClient } from '../../assistant';
import { resolveLanguage, type ThaiDisplayMode } from '../../base/i18n/registry';
import { useStrings } from '../../base/i18n/strings';
import type { TranslationValues } from '../../base/i18n/translate';
import { useService } from '../../base/services/ServicesProvider';
import { useSession } from '../../learner';
import { newAttemptSeed } from './seededRandom';
import { TEST_RESULTS, type TestResultsService } from './testResults';
import { useTestCapabilities } from './useTestCapabilities';

export interface TestAttemptContext {
  languageCode: string;
  /** The learner's language in English, for prompts. */
  languageName: string;
  /** Thai written as romanization. */
  romanized: boolean;
  /** Null when no language model is configured: the test is built from the course. */
  model: ModelClient | null;
  /** Whether a speech service can read a dialogue aloud; without one there is no listening. */
  speech: boolean;
  translate: (key: string, values?: TranslationValues) => string;
  seed: number;
  /** The signed-in learner. */
  uid: string | null;
  results: TestResultsService;
}

/** The context of a new attempt in `mode`; call it once, when the attempt opens (each call draws a new seed). */
export function useTestAttemptContext(mode: ThaiDisplayMode): () => TestAttemptContext {
  const { translate, languageCode } = useStrings();
  const { user } = useSession();
  const results = useService(TEST_RESULTS);
  const model = useService(MODEL);
  const capabilities = useTestCapabilities();
  return () => ({
    languageCode,
    languageName: resolveLanguage(languageCode).name,
    // Zhuyin and hanzi are shown from Thai through the lessons' words; only romanization is written as such.
    romanized: mode === 'romanization',
    model: capabilities.chat ? model : null,
    speech: capabilities.speech,
    translate,
    seed: newAttemptSeed(),
    uid: user?.uid ?? null,
    results,
  });
}

// A signed-in learner's Cloud Dictionary on a local back end, for tests: the real service, points
// and points feedback; the session reduced to what the service reads of it.
import { expect } from 'vitest';
import type { ModelClient } from '../../../assistant';
import { resolveLanguage } from '../../../base/i18n/registry';
import { createStore } from '../../../base/services/store';
import { createSettingsStore, memoryArea } from '../../../base/settings/settingsStore';
import { dayKey, type CloudServices } from '../../../cloud';
import { createPointsService, createPointsToasts, type PointsToasts } from '../../../community/points';
import { createLearnerDocument, type LearnerDocument, type SessionService } from '../../../learner';
import { createPersonalVocabulary, type PersonalVocabulary } from '../personalVocabulary';

/** The signed-in learner and their profile; a profile change is merged into the held copy. */
export function learnerSession(profile: LearnerDocument): SessionService {
  const state = createStore({ user: { uid: profile.uid }, userProfile: profile, loading: false });
  return {
    getState: state.getState,
    subscribe: state.subscribe,
    async updateUserProfile(changes: Record<string, unknown>) {
      state.update({ userProfile: { ...state.getState().userProfile, ...changes } });
    },
  } as unknown as SessionService;
}

export interface PersonalSetup {
  vocabulary: PersonalVocabulary;
  session: SessionService;
  toasts: PointsToasts;
}

/**
 * Creates the learner document (on today's streak, so awards carry no bonus) and starts their
 * Cloud Dictionary, resolved once its words have been read. Stop it with `stopLearner`.
 */
export async function startPersonalVocabulary(cloud: CloudServices, model: ModelClient, fields: Partial<LearnerDocument> & { uid: string }): Promise<PersonalSetup> {
  const profile: LearnerDocument = { firstName: 'Noi', totalPoints: 100, lastActivityDate: dayKey(), currentStreak: 3, ...fields };
  await createLearnerDocument(cloud.store, profile.uid, profile);
  const session = learnerSession(profile);
  const toasts = createPointsToasts(createSettingsStore([memoryArea]), () => undefined);
  const vocabulary = createPersonalVocabulary({
    store: async () => cloud.store,
    session,
    language: { getState: () => ({ selectedLanguage: resolveLanguage('en') }) },
    model,
    points: createPointsService({ store: async () => cloud.store }),
    toasts,
  });
  vocabulary.startLearner(profile.uid);
  await expect.poll(() => vocabulary.getState().status).toBe('ready');
  return { vocabulary, session, toasts };
}

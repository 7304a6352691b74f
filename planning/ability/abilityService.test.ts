// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { LANGUAGE } from '../../base/i18n/strings';
import { createStore } from '../../base/services/store';
import { SETTINGS } from '../../base/settings/settingsStore';
import type { LearnerDocument } from '../../learner';
import { testServices } from '../../utils/testing/testServices';
import { createAbilityEstimate, type AbilityActivitySources } from './abilityService';

function setUp(activity: AbilityActivitySources = {}) {
  const services = testServices();
  const session = createStore<{ userProfile: LearnerDocument | null }>({ userProfile: { uid: 'u1', firstName: 'Mali', currentStreak: 1, totalPoints: 10 } });
  const warn = vi.fn();
  const estimate = createAbilityEstimate({
    session,
    catalog: createStore({ units: [] }),
    personal: createStore({ uid: 'u1', lessons: [], words: [] }),
    language: services.get(LANGUAGE),
    settings: services.get(SETTINGS),
    activity,
    log: { warn },
  });
  return { estimate, session, settings: services.get(SETTINGS), warn };
}

describe('the ability estimate service', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('computes once, 3 s after the last of a burst of profile changes, and stores the level', async () => {
    const totalWordsRead = vi.fn(async () => 0);
    const { estimate, session, settings } = setUp({ totalWordsRead });
    estimate.startLearner('u1');
    for (const streak of [2, 3, 4]) {
      await vi.advanceTimersByTimeAsync(1000);
      session.setState({ userProfile: { uid: 'u1', firstName: 'Mali', currentStreak: streak } });
    }
    expect(totalWordsRead).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(3000);
    expect(totalWordsRead).toHaveBeenCalledTimes(1);
    expect(estimate.isReady()).toBe(true);
    expect(estimate.getState().abilityContext?.engagement.currentStreak).toBe(4);
    expect(estimate.getState().compactContext.split('\n')[0]).toBe('=== LEARNER PROFILE ===');
    expect(settings.getRaw('orvana:conversation-cefr:u1')).toBe(estimate.getState().abilityContext?.estimatedCEFR.level);
  });

  it('counts a failing activity read as none and still estimates', async () => {
    const { estimate, warn } = setUp({
      speechSessions: async () => {
        throw new Error('offline');
      },
      cultureWatchTimesMs: async () => [3 * 3_600_000],
    });
    estimate.startLearner('u1');
    await vi.advanceTimersByTimeAsync(3000);
    expect(estimate.getState().abilityContext?.skills.listening.weaknesses).toEqual([]);
    expect(warn).toHaveBeenCalledWith('Failed to read activity for the ability estimate:', expect.any(Error));
  });

  it('empties when the learner leaves, and drops a computation that was under way', async () => {
    let release: (words: number) => void = () => {};
    const { estimate } = setUp({ totalWordsRead: () => new Promise((resolve) => (release = resolve)) });
    estimate.startLearner('u1');
    await vi.advanceTimersByTimeAsync(3000);
    estimate.stopLearner();
    release(100);
    await vi.advanceTimersByTimeAsync(0);
    expect(estimate.getState()).toEqual({ abilityContext: null, compactContext: '', computing: false });
  });
});

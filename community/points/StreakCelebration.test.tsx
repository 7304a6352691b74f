// @vitest-environment happy-dom
import 'fake-indexeddb/auto';
import { act } from 'react';
import { afterAll, describe, expect, it, vi } from 'vitest';
import { createSettingsStore, memoryArea } from '../../base/settings/settingsStore';
import { useLocalServices } from '../../cloud/testing/localServices';
import { createLearnerDocument } from '../../learner';
import { AUDIO } from '../../practice/audio';
import { testAudioServices } from '../../practice/audio/testing/testAudio';
import { testServices } from '../../utils/testing/testServices';
import { useTestRoot } from '../../utils/testing/testRoot';
import { createPointsState, learnerPointsOf, POINTS_STATE } from './pointsState';
import { createPointsToasts, POINTS_TOASTS } from './pointsToasts';
import { isCelebrationDue, type CelebrationStorage } from './streakCelebration';
import { StreakCelebration } from './StreakCelebration';

function storage(flag: string | null, seen: string | null): CelebrationStorage {
  const session = memoryArea();
  const device = memoryArea();
  if (flag !== null) session.setItem('orvana-points-earned-today', flag);
  if (seen !== null) device.setItem('orvana-streak-celebration-seen', seen);
  return { session: createSettingsStore([() => session]), device: createSettingsStore([() => device]) };
}

const TODAY = '2025-06-18';

describe('when the streak celebration is due', () => {
  it.each([
    ['points earned, not seen, award today', 'true', '2025-06-17', TODAY, 3, true],
    ['no points earned in this window', null, null, TODAY, 3, false],
    ['already seen today', 'true', TODAY, TODAY, 3, false],
    ['last award yesterday', 'true', null, '2025-06-17', 3, false],
    ['no streak', 'true', null, TODAY, 0, false],
  ])('%s', (_, flag, seen, lastActivityDate, currentStreak, due) => {
    const learner = learnerPointsOf({ lastActivityDate, currentStreak });
    expect(isCelebrationDue(learner, TODAY, storage(flag, seen))).toBe(due);
  });
});

describe('StreakCelebration', () => {
  const cloud = useLocalServices('streak-celebration');
  const stores = storage('true', null);
  const pointsState = createPointsState(async () => cloud().store);
  const services = testServices({ settings: stores.device, sessionSettings: stores.session });
  services.provide(POINTS_STATE, pointsState);
  services.provide(AUDIO, testAudioServices(stores.device));
  services.provide(POINTS_TOASTS, createPointsToasts(stores.session, () => undefined));
  const { container, render } = useTestRoot(() => services);
  afterAll(() => pointsState.stopLearner());

  it('shows the streak and its bonus once, then remembers the day', async () => {
    await createLearnerDocument(cloud().store, 'celebrated', { uid: 'celebrated', lastActivityDate: TODAY, currentStreak: 10 });
    pointsState.startLearner('celebrated');
    await vi.waitFor(() => expect(pointsState.getState().learner).not.toBeNull());

    render(<StreakCelebration now={() => new Date(2025, 5, 18, 20)} />);

    const dialog = container().querySelector('[role="dialog"]')!;
    expect([...dialog.querySelectorAll('h2, p')].map((element) => element.textContent)).toEqual([
      'Congratulations',
      'You’ve extended your streak to 10 days',
      'We’ve awarded you 50 bonus points',
    ]);
    act(() => dialog.querySelector('button')!.click());
    expect(container().querySelector('[role="dialog"]')).toBeNull();
    expect(stores.device.getRaw('orvana-streak-celebration-seen')).toBe(TODAY);
    expect(stores.session.getRaw('orvana-points-earned-today')).toBeNull();
  });
});

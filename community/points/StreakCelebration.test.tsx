// @vitest-environment happy-dom
import 'fake-indexeddb/auto';
import { act } from 'react';
import { afterAll, describe, expect, it, vi } from 'vitest';
import { startLanguageService } from '../../base/i18n/strings';
import { createSettingsStore, memoryArea } from '../../base/settings/settingsStore';
import { createLearnerDocument, getCloud } from '../../cloud';
import { useTestRoot } from '../../utils/testing/testRoot';
import { followLearnerPoints, learnerPointsOf, pointsState } from './pointsState';
import { isCelebrationDue, type CelebrationStorage } from './streakCelebration';
import { StreakCelebration } from './StreakCelebration';

startLanguageService();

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
  const { container, render } = useTestRoot();
  afterAll(() => followLearnerPoints(null));

  it('shows the streak and its bonus once, then remembers the day', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { store } = await getCloud();
    await createLearnerDocument(store, 'celebrated', { uid: 'celebrated', lastActivityDate: TODAY, currentStreak: 10 });
    followLearnerPoints('celebrated');
    await vi.waitFor(() => expect(pointsState.getState().learner).not.toBeNull());

    const stores = storage('true', null);
    render(<StreakCelebration storage={stores} now={() => new Date(2025, 5, 18, 20)} />);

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

import { describe, expect, it, vi } from 'vitest';
import { checkStreakOnSignIn } from './signInStreakCheck';

describe('checkStreakOnSignIn', () => {
  const now = new Date(2025, 6, 1, 8);

  it('reports and logs a lost streak without changing it', () => {
    const info = vi.spyOn(console, 'info').mockImplementation(() => undefined);
    const profile = { lastActivityDate: '2025-06-28', currentStreak: 8 };
    expect(checkStreakOnSignIn('u1', profile, now)).toEqual({ uid: 'u1', streak: 8, lastActivityDate: '2025-06-28' });
    expect(info).toHaveBeenCalledTimes(1);
    expect(profile.currentStreak).toBe(8);
  });

  it('stays quiet for a streak a freeze still covers', () => {
    const info = vi.spyOn(console, 'info').mockImplementation(() => undefined);
    expect(checkStreakOnSignIn('u1', { lastActivityDate: '2025-06-29', currentStreak: 8, streakFreeze: true }, now)).toBeNull();
    expect(info).not.toHaveBeenCalled();
  });
});

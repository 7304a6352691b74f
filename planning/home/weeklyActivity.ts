// The progress dialog's row of weeks: the eight most recent weeks with points, oldest first,
// empty slots before them, each shaded by its points against the best of them.

export interface ActivityWeek {
  /** The week number, the part of the week identifier after the hyphen. */
  week: string;
  points: number;
  /** 0 without points, else 1–4 by quarter of the best week. */
  level: 0 | 1 | 2 | 3 | 4;
}

const SLOTS = 8;

export function weeklyActivity(weeklyPoints: Readonly<Record<string, number>>): (ActivityWeek | null)[] {
  const recent = Object.keys(weeklyPoints).sort().reverse().slice(0, SLOTS).reverse();
  const best = Math.max(0, ...recent.map((id) => weeklyPoints[id]!));
  const weeks = recent.map((id): ActivityWeek => {
    const points = weeklyPoints[id]!;
    const share = best > 0 ? points / best : 0;
    const level = points <= 0 ? 0 : share > 0.75 ? 4 : share > 0.5 ? 3 : share > 0.25 ? 2 : 1;
    return { week: id.split('-')[1] ?? id, points, level };
  });
  return [...Array<null>(SLOTS - weeks.length).fill(null), ...weeks];
}

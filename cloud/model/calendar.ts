const DAY_MS = 86_400_000;

function pad(n: number): string {
  return String(n).padStart(2, '0');
}

/** The learner's local calendar date, YYYY-MM-DD. */
export function dayKey(date: Date = new Date()): string {
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}

/** The ISO-8601 week of the local date, YYYY-WW (week-numbering year). */
export function weekId(date: Date = new Date()): string {
  const day = new Date(Date.UTC(date.getFullYear(), date.getMonth(), date.getDate()));
  // Move to the Thursday of the week (Sunday counts as day 7): its year is the week's year.
  day.setUTCDate(day.getUTCDate() + 4 - (day.getUTCDay() || 7));
  const year = day.getUTCFullYear();
  const week = Math.ceil(((day.getTime() - Date.UTC(year, 0, 1)) / DAY_MS + 1) / 7);
  return `${year}-${pad(week)}`;
}

export function previousWeekId(date: Date = new Date()): string {
  return weekId(new Date(date.getFullYear(), date.getMonth(), date.getDate() - 7));
}

export function nextWeekId(date: Date = new Date()): string {
  return weekId(new Date(date.getFullYear(), date.getMonth(), date.getDate() + 7));
}

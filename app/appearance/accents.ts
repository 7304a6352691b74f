// The six accent colours, in display order; all but the first are unlocked with weekly points.

export type AccentId = 'orange' | 'red' | 'yellow' | 'blue' | 'violet' | 'teal';

export interface AccentTheme {
  id: AccentId;
  nameKey: string;
  color: string;
  /** Weekly points needed to unlock; 0 for the accent every learner has. */
  cost: number;
}

export const ACCENT_THEMES: readonly AccentTheme[] = [
  { id: 'orange', nameKey: 'themeColorVibrantOrange', color: 'oklch(0.70 0.2 45.1)', cost: 0 },
  { id: 'red', nameKey: 'themeColorSunsetRed', color: 'oklch(0.62 0.25 29)', cost: 400 },
  { id: 'yellow', nameKey: 'themeColorGoldenYellow', color: 'oklch(0.819 0.17 82.3)', cost: 500 },
  { id: 'blue', nameKey: 'themeColorElectricBlue', color: 'oklch(0.6 0.15 250)', cost: 700 },
  { id: 'violet', nameKey: 'themeColorRoyalViolet', color: 'oklch(0.5 0.2 300)', cost: 1200 },
  { id: 'teal', nameKey: 'themeColorTealPulse', color: 'oklch(0.709 0.116 195.8)', cost: 900 },
];

export const DEFAULT_ACCENT: AccentId = 'orange';
/** The unlocked accents of a learner whose profile lists none. */
export const DEFAULT_UNLOCKED_ACCENTS: readonly AccentId[] = ['orange'];

export function isAccentId(value: unknown): value is AccentId {
  return ACCENT_THEMES.some((accent) => accent.id === value);
}

export function accentTheme(id: AccentId): AccentTheme {
  return ACCENT_THEMES.find((accent) => accent.id === id)!;
}

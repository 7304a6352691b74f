import { accentTheme, type AccentId } from './accents';

export type ThemeMode = 'dark' | 'light' | 'system';
export const THEME_MODES: readonly ThemeMode[] = ['dark', 'light', 'system'];

export interface Appearance {
  accent: AccentId;
  mode: ThemeMode;
  modernThai: boolean;
  systemPrefersDark: boolean;
}

export const DARK_SURFACE = 'oklch(0.2 0 0)';
export const LIGHT_SURFACE = 'oklch(0.97 0.01 90)';
/** The class that marks the root element and the body for looped Thai letters. */
export const LOOPED_THAI_CLASS = 'thai-looped';

export function resolvedDarkMode(appearance: Pick<Appearance, 'mode' | 'systemPrefersDark'>): boolean {
  return appearance.mode === 'system' ? appearance.systemPrefersDark : appearance.mode === 'dark';
}

/** The style variables of an appearance: in the light appearance the two surface tokens swap. */
export function colorTokens(appearance: Appearance): Record<string, string> {
  const dark = resolvedDarkMode(appearance);
  return {
    '--theme-primary': accentTheme(appearance.accent).color,
    '--color-charcoal-ink': dark ? DARK_SURFACE : LIGHT_SURFACE,
    '--color-warm-white': dark ? LIGHT_SURFACE : DARK_SURFACE,
  };
}

/**
 * Writes an appearance into the page: the tokens, the colour scheme, the theme-color meta
 * element (which the desktop host turns into the title-bar colour) and the looped-letter mark.
 */
export function applyAppearance(appearance: Appearance, doc: Document = document): void {
  const root = doc.documentElement;
  const tokens = colorTokens(appearance);
  for (const [name, value] of Object.entries(tokens)) root.style.setProperty(name, value);
  root.style.colorScheme = resolvedDarkMode(appearance) ? 'dark' : 'light';

  let meta = doc.querySelector<HTMLMetaElement>('meta[name="theme-color"]');
  if (!meta) {
    meta = doc.createElement('meta');
    meta.name = 'theme-color';
    doc.head.append(meta);
  }
  const surface = tokens['--color-charcoal-ink']!;
  // Rewriting an unchanged value would make the host repaint the title bar for nothing.
  if (meta.content !== surface) meta.content = surface;

  for (const element of [root, doc.body]) element.classList.toggle(LOOPED_THAI_CLASS, !appearance.modernThai);
}

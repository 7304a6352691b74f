/** Model keys callers name, and the service's model identifier behind each. */
export const MODELS = {
  FLASH: 'gemini-3.8-flash',
  FLASH_LITE_PREVIEW: 'gemini-3.5-flash-lite',
  // Same identifier as FLASH; kept so the key exists for callers that name it.
  PRO: 'gemini-3.8-flash',
  HYDROGEN: 'gemini-4-hydrogen',
} as const;

export type ModelKey = keyof typeof MODELS;

export const THINKING_LEVELS = {
  MINIMAL: 'minimal',
  LOW: 'low',
  MEDIUM: 'medium',
  HIGH: 'high',
} as const;

export type ThinkingLevelKey = keyof typeof THINKING_LEVELS;
export type ThinkingLevel = (typeof THINKING_LEVELS)[ThinkingLevelKey];

export interface ThinkingConfig {
  thinkingLevel: ThinkingLevel;
}

export function thinkingConfig(level: ThinkingLevelKey = 'LOW'): ThinkingConfig {
  return { thinkingLevel: THINKING_LEVELS[level] };
}

/** The shared time limits; each feature pairs one with its own message. */
export const MODEL_TIMEOUT_MS = {
  SHORT: 30_000,
  MEDIUM: 60_000,
  LONG: 120_000,
} as const;

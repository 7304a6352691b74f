import { useSyncExternalStore } from 'react';
import { settings } from '../../base/settings/settingsStore';
import { createAppearanceService, type AppearanceService } from './appearanceService';

let service: AppearanceService | null = null;

/** Starts the application's appearance service once and applies the stored appearance. */
export function startAppearanceService(): AppearanceService {
  service ??= createAppearanceService({ settings, systemQuery: window.matchMedia('(prefers-color-scheme: dark)') });
  return service;
}

/** The appearance service with its current state, for screens. */
export function useAppearance(): AppearanceService {
  const appearance = startAppearanceService();
  useSyncExternalStore(appearance.subscribe, appearance.getState);
  return appearance;
}

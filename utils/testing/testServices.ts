// Component tests hand their screens services through the same context the app uses: English
// interface strings on settings kept in memory, plus whatever the test provides (real services,
// or fakes at the edges this machine cannot reach).
import { createLanguageService } from '../../base/i18n/languageService';
import { LANGUAGE } from '../../base/i18n/strings';
import { createServiceRegistry, type ServiceRegistry } from '../../base/services/registry';
import { createSettingsStore, memoryArea, SESSION_SETTINGS, SETTINGS, type SettingsStore } from '../../base/settings/settingsStore';

/** Device settings kept in memory. */
export function memorySettings(): SettingsStore {
  const area = memoryArea();
  return createSettingsStore([() => area]);
}

export function testServices({ settings = memorySettings(), sessionSettings = memorySettings() }: { settings?: SettingsStore; sessionSettings?: SettingsStore } = {}): ServiceRegistry {
  const services = createServiceRegistry();
  services.provide(SETTINGS, settings);
  services.provide(SESSION_SETTINGS, sessionSettings);
  services.provide(LANGUAGE, createLanguageService({ settings }));
  return services;
}

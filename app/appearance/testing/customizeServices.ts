// What the Customize dialog's tests render it with: the real appearance, points state and accent
// unlock on a local back end, the audio on a context that records instead of playing, and the
// model service as outside the desktop host.
import { createModelCapabilities, createModelService, MODEL_CAPABILITIES, MODEL_SERVICE } from '../../../assistant';
import { SETTINGS } from '../../../base/settings/settingsStore';
import type { DocumentStore } from '../../../cloud';
import { createPointsState, POINTS_STATE } from '../../../community/points';
import { AUDIO } from '../../../practice/audio';
import { testAudioServices } from '../../../practice/audio/testing/testAudio';
import { testServices } from '../../../utils/testing/testServices';
import { ACCENT_UNLOCK, APPEARANCE } from '../appearance';
import { createAppearanceService } from '../appearanceService';
import { createAccentUnlock, type AccentUnlock } from '../accentUnlock';

export function customizeServices(store: () => Promise<DocumentStore>, unlock: AccentUnlock = createAccentUnlock(store)) {
  const services = testServices();
  const settings = services.get(SETTINGS);
  const appearance = services.provide(APPEARANCE, createAppearanceService({ settings, systemQuery: window.matchMedia('(prefers-color-scheme: dark)') }));
  const pointsState = services.provide(POINTS_STATE, createPointsState(store));
  const modelService = services.provide(MODEL_SERVICE, createModelService({ settings, host: null }));
  services.provide(MODEL_CAPABILITIES, createModelCapabilities(false, modelService));
  const audio = services.provide(AUDIO, testAudioServices(settings, undefined, modelService));
  services.provide(ACCENT_UNLOCK, unlock);
  return { services, settings, appearance, pointsState, audio };
}

import { createModelCapabilities, createModelClient, createModelService, transportFor, type ModelService } from '../../../assistant';
import type { SettingsStore } from '../../../base/settings/settingsStore';
import type { CloudOpener } from '../../../cloud';
import { createAudioServices, type AudioServices } from '../audioServices';
import { RecordingAudioContext } from './recordingAudioContext';

/**
 * The real audio services on a context that records instead of playing. Without `service`, no
 * model is configured; with one (for example on the stub service), speech and transcription use it.
 */
export function testAudioServices(
  settings: SettingsStore,
  cloud: CloudOpener = () => Promise.reject(new Error('No cloud in this test.')),
  service: ModelService = createModelService({ settings, host: null }),
): AudioServices {
  return createAudioServices({
    settings,
    cloud,
    model: createModelClient(transportFor({}, cloud, service)),
    capabilities: createModelCapabilities(false, service),
    serviceAudio: service.audio,
    createContext: () => new RecordingAudioContext().asAudioContext(),
  });
}

import { createModelClient, NO_MODEL_TRANSPORT } from '../../../assistant';
import type { SettingsStore } from '../../../base/settings/settingsStore';
import type { CloudOpener } from '../../../cloud';
import { createAudioServices, type AudioServices } from '../audioServices';
import { RecordingAudioContext } from './recordingAudioContext';

/** The real audio services on a context that records instead of playing, with no model. */
export function testAudioServices(settings: SettingsStore, cloud: CloudOpener = () => Promise.reject(new Error('No cloud in this test.'))): AudioServices {
  return createAudioServices({ settings, cloud, model: createModelClient(() => NO_MODEL_TRANSPORT), createContext: () => new RecordingAudioContext().asAudioContext() });
}

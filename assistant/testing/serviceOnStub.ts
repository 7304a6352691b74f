import { memorySettings } from '../../utils/testing/testServices';
import { createModelService, type ModelService } from '../modelService/modelService';
import type { ServiceNames } from '../modelService/serviceNames';
import { memoryModelHost } from './memoryModelHost';
import type { StubModelService } from './stubModelService';

export const STUB_NAMES: ServiceNames = {
  models: { FLASH: 'main-model', FLASH_LITE_PREVIEW: 'lite-model', HYDROGEN: '' },
  speechModel: 'voice-model',
  femaleVoice: 'nova',
  maleVoice: 'onyx',
  transcriptionModel: 'ears-model',
};

/** The learner's model service, loaded and saved with the stub's address, these names and key. */
export async function serviceOnStub(
  stub: StubModelService,
  { names = STUB_NAMES, key = '', idleMs }: { names?: ServiceNames; key?: string; idleMs?: number } = {},
): Promise<ModelService> {
  const service = createModelService({ settings: memorySettings(), host: memoryModelHost(), idleMs });
  await new Promise<void>((resolve) => {
    if (service.getState().loaded) return resolve();
    const stop = service.subscribe(() => {
      if (!service.getState().loaded) return;
      stop();
      resolve();
    });
  });
  await service.save({ base: stub.base, names, key });
  return service;
}


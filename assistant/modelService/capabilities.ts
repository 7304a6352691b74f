// What generation, speech and transcription the app can offer right now. Every screen decides
// from this one store, so "no model" and "a partial service" follow one rule everywhere.
import { serviceKey } from '../../base/services/registry';
import { useService } from '../../base/services/ServicesProvider';
import { createStore, type Store } from '../../base/services/store';
import { useStore } from '../../base/services/useStore';
import type { ModelServiceState } from './modelService';

export interface ModelCapabilities {
  /** Text and JSON generation. False: the feature is not offered, or says in one line that it needs a model. */
  readonly chat: boolean;
  /** Spoken audio from text. False while `chat` is true: show the text where audio would play, with one line that audio needs a speech service. */
  readonly speech: boolean;
  /** Recordings to text (voice typing, spoken answers). False: speaking behaves as with no model. */
  readonly transcription: boolean;
  /**
   * Who answers: Orvana's cloud (its model also hears recordings, so spoken answers get tone and
   * pronunciation scores), the learner's own service (spoken answers are transcribed first, so
   * they get neither), or nobody.
   */
  readonly source: 'cloud' | 'service' | null;
}

export const NO_CAPABILITIES: ModelCapabilities = { chat: false, speech: false, transcription: false, source: null };
const CLOUD_CAPABILITIES: ModelCapabilities = { chat: true, speech: true, transcription: true, source: 'cloud' };

export const MODEL_CAPABILITIES = serviceKey<Store<ModelCapabilities>>('modelCapabilities');

/**
 * The capabilities of a build with or without Orvana's cloud model, and of the learner's service.
 * The cloud wins when the build has it; the service counts once it has an address and a model.
 */
export function capabilitiesOf(cloudModel: boolean, service: ModelServiceState): ModelCapabilities {
  if (cloudModel) return CLOUD_CAPABILITIES;
  const { available, loaded, base, names } = service;
  if (!available || !loaded || base === '' || names.models.FLASH === '') return NO_CAPABILITIES;
  return { chat: true, speech: names.speechModel !== '', transcription: names.transcriptionModel !== '', source: 'service' };
}

const same = (a: ModelCapabilities, b: ModelCapabilities) =>
  a.chat === b.chat && a.speech === b.speech && a.transcription === b.transcription && a.source === b.source;

/** The capabilities, following every change of the learner's service. */
export function createModelCapabilities(cloudModel: boolean, service: Store<ModelServiceState>): Store<ModelCapabilities> {
  const store = createStore(capabilitiesOf(cloudModel, service.getState()));
  service.subscribe(() => {
    const next = capabilitiesOf(cloudModel, service.getState());
    if (!same(next, store.getState())) store.setState(next);
  });
  return { getState: store.getState, subscribe: store.subscribe };
}

/** The capabilities as a screen sees them; it renders again when they change. */
export function useModelCapabilities(): ModelCapabilities {
  return useStore(useService(MODEL_CAPABILITIES));
}

// What the learner names on their own model service: a model for each key of the model table,
// the speech and transcription models and the two voices. Kept with the device's settings; the
// address and the key live in the host.
import { SETTINGS_KEYS } from '../../base/settings/keys';
import type { SettingsStore } from '../../base/settings/settingsStore';
import type { ModelKey } from '../models';

/** The keys that get a name of their own; PRO shares FLASH's identifier in the table, so its name too. */
type NamedModelKey = Exclude<ModelKey, 'PRO'>;

export interface ServiceNames {
  /** FLASH's name is required for chat; a blank other key uses FLASH's. */
  models: Record<NamedModelKey, string>;
  /** Blank: the service offers no speech. */
  speechModel: string;
  /** Blank: the service chooses its default voice. */
  femaleVoice: string;
  maleVoice: string;
  /** Blank: the service offers no transcription. */
  transcriptionModel: string;
}

export const NO_NAMES: ServiceNames = {
  models: { FLASH: '', FLASH_LITE_PREVIEW: '', HYDROGEN: '' },
  speechModel: '',
  femaleVoice: '',
  maleVoice: '',
  transcriptionModel: '',
};

/** The model name the service knows for a key of the model table. */
export function modelNameFor(names: ServiceNames, key: ModelKey): string {
  if (key === 'PRO') return names.models.FLASH;
  return names.models[key] || names.models.FLASH;
}

const text = (value: unknown) => (typeof value === 'string' ? value.trim() : '');
const fields = (value: unknown) => (typeof value === 'object' && value !== null ? (value as Record<string, unknown>) : {});

/** Names with every field checked and trimmed: anything missing or malformed reads as blank. */
function cleaned(value: unknown): ServiceNames {
  const names = fields(value);
  const models = fields(names.models);
  return {
    models: { FLASH: text(models.FLASH), FLASH_LITE_PREVIEW: text(models.FLASH_LITE_PREVIEW), HYDROGEN: text(models.HYDROGEN) },
    speechModel: text(names.speechModel),
    femaleVoice: text(names.femaleVoice),
    maleVoice: text(names.maleVoice),
    transcriptionModel: text(names.transcriptionModel),
  };
}

export function readServiceNames(settings: SettingsStore): ServiceNames {
  return cleaned(settings.getJson(SETTINGS_KEYS.MODEL_SERVICE));
}

/** Stores the names, trimmed, and gives them back as stored. */
export function writeServiceNames(settings: SettingsStore, names: ServiceNames): ServiceNames {
  const stored = cleaned(names);
  settings.setJson(SETTINGS_KEYS.MODEL_SERVICE, stored);
  return stored;
}

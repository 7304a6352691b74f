// Speech audio and interface sounds as the app uses them: one audio context, one mute setting
// and page-wide caches, on the page's cloud, model client and the learner's own model service.
import type { ModelCapabilities, ModelClient, ServiceAudio } from '../../assistant';
import { serviceKey } from '../../base/services/registry';
import type { Store } from '../../base/services/store';
import type { SettingsStore } from '../../base/settings/settingsStore';
import type { CloudOpener } from '../../cloud';
import { createSharedAudioContext } from './audioContext';
import { createAudioFiles, type AudioFiles } from './audioFiles';
import type { PlayerElement } from './autoplayUnlock';
import { dialogueInputs, type DialogueLine } from './dialogueAudio';
import { createNativeSpeakerPlayer, type NativeAudioCache, type NativeSpeakerPlayer } from './nativeSpeakerPlayer';
import { createRomanizationAnnotator, type RomanizationAnnotator } from './romanizationAnnotations';
import { createSoundEffects, vibrate, type SoundEffects } from './soundEffects';
import { createSoundSetting, type SoundSetting } from './soundSetting';
import { createSpeechAudio, type SpeechAudio } from './speechAudio';
import { createTranscription, type Transcription } from './transcription';

export interface AudioServices {
  soundSetting: SoundSetting;
  /** The interface sound effects; silent while muted. */
  sounds: SoundEffects;
  files: AudioFiles;
  speech: SpeechAudio;
  /** What recordings say: voice typing and spoken answers. */
  transcription: Transcription;
  /** The whole conversation rendered as one dialogue; resolves the address to play. */
  dialogueAudioFor(conversation: readonly DialogueLine[], languageCode: string): Promise<string>;
  annotateRomanizations: RomanizationAnnotator;
  /** A native-speaker player for one screen, sharing the page's address cache. */
  nativeSpeakerPlayer(player?: PlayerElement): NativeSpeakerPlayer;
}

export const AUDIO = serviceKey<AudioServices>('audio');

export interface AudioServicesOptions {
  settings: SettingsStore;
  cloud: CloudOpener;
  model: ModelClient;
  /** What the configured model services offer; speech and transcription follow it. */
  capabilities: Store<ModelCapabilities>;
  /** The learner's own service's speech and transcription endpoints. */
  serviceAudio: ServiceAudio;
  /** Tests give a context that records instead of playing. */
  createContext?: () => AudioContext;
}

export function createAudioServices({ settings, cloud, model, capabilities, serviceAudio, createContext = () => new AudioContext() }: AudioServicesOptions): AudioServices {
  const context = createSharedAudioContext(createContext);
  const soundSetting = createSoundSetting(settings);
  const speech = createSpeechAudio({
    functions: async () => (await cloud()).functions,
    service: () => {
      const { source, speech: speaks } = capabilities.getState();
      return source === 'service' && speaks ? serviceAudio : null;
    },
  });
  const nativeAudioCache: NativeAudioCache = new Map();
  return {
    soundSetting,
    sounds: createSoundEffects({ context, isMuted: soundSetting.isSoundMuted, vibrate }),
    files: createAudioFiles({ context }),
    speech,
    transcription: createTranscription({ capabilities: capabilities.getState, model, service: serviceAudio }),
    dialogueAudioFor: (conversation, languageCode) => speech.generateDialogueAudio(dialogueInputs(conversation, languageCode)),
    annotateRomanizations: createRomanizationAnnotator(model),
    nativeSpeakerPlayer: (player = new Audio()) =>
      createNativeSpeakerPlayer({ player, speech, storage: async () => (await cloud()).storage, cache: nativeAudioCache }),
  };
}

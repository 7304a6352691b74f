// Speech audio and interface sounds as the app uses them: one audio context, one mute setting
// and page-wide caches, on the page's cloud and model client.
import type { ModelClient } from '../../assistant';
import { serviceKey } from '../../base/services/registry';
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

export interface AudioServices {
  soundSetting: SoundSetting;
  /** The interface sound effects; silent while muted. */
  sounds: SoundEffects;
  files: AudioFiles;
  speech: SpeechAudio;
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
  /** Tests give a context that records instead of playing. */
  createContext?: () => AudioContext;
}

export function createAudioServices({ settings, cloud, model, createContext = () => new AudioContext() }: AudioServicesOptions): AudioServices {
  const context = createSharedAudioContext(createContext);
  const soundSetting = createSoundSetting(settings);
  const speech = createSpeechAudio({ functions: async () => (await cloud()).functions });
  const nativeAudioCache: NativeAudioCache = new Map();
  return {
    soundSetting,
    sounds: createSoundEffects({ context, isMuted: soundSetting.isSoundMuted, vibrate }),
    files: createAudioFiles({ context }),
    speech,
    dialogueAudioFor: (conversation, languageCode) => speech.generateDialogueAudio(dialogueInputs(conversation, languageCode)),
    annotateRomanizations: createRomanizationAnnotator(model),
    nativeSpeakerPlayer: (player = new Audio()) =>
      createNativeSpeakerPlayer({ player, speech, storage: async () => (await cloud()).storage, cache: nativeAudioCache }),
  };
}

// Speech audio and interface sounds as the app uses them: one audio context, one mute setting
// and page-wide caches, on the app's cloud and model client.
import { settings } from '../../base/settings/settingsStore';
import { getCloud } from '../../cloud';
import { createSharedAudioContext } from './audioContext';
import { createAudioFiles } from './audioFiles';
import { dialogueInputs, type DialogueLine } from './dialogueAudio';
import { createNativeSpeakerPlayer, type NativeAudioCache, type NativeSpeakerPlayer } from './nativeSpeakerPlayer';
import { createRomanizationAnnotator } from './romanizationAnnotations';
import { createSoundEffects, vibrate } from './soundEffects';
import { createSoundSetting } from './soundSetting';
import { createSpeechAudio } from './speechAudio';
import type { PlayerElement } from './autoplayUnlock';

const audioContext = createSharedAudioContext(() => new AudioContext());

export const soundSetting = createSoundSetting(settings);
export const { isSoundMuted, toggleSoundMuted } = soundSetting;

/** The interface sound effects; silent while muted. */
export const sounds = createSoundEffects({ context: audioContext, isMuted: isSoundMuted, vibrate });
export { vibrate };

export const { preloadAudioFiles, playAudioFile } = createAudioFiles({ context: audioContext });

const speech = createSpeechAudio({ functions: async () => (await getCloud()).functions });
export const { generateSpeechAudio, generateSpeechAudioPersistent, generateDialogueAudio } = speech;

/** The whole conversation rendered as one dialogue; resolves the address to play. */
export function dialogueAudioFor(conversation: readonly DialogueLine[], languageCode: string): Promise<string> {
  return generateDialogueAudio(dialogueInputs(conversation, languageCode));
}

export const annotateRomanizations = createRomanizationAnnotator();

const nativeAudioCache: NativeAudioCache = new Map();

/** A native-speaker player for one screen, sharing the page's address cache. */
export function nativeSpeakerPlayer(player: PlayerElement = new Audio()): NativeSpeakerPlayer {
  return createNativeSpeakerPlayer({ player, speech, storage: async () => (await getCloud()).storage, cache: nativeAudioCache });
}

export { primeAudioPlayback, SILENT_WAV, type PlayerElement } from './autoplayUnlock';
export type { ChineseAid } from './romanizationAnnotations';
export type { DialogueLine } from './dialogueAudio';
export type { NativeSpeakerPlayer, NativeSpeakerState, PersistentSource } from './nativeSpeakerPlayer';
export type { SoundEffects, VibrationPattern } from './soundEffects';
export type { DialogueInput, StorageType, Voice } from './speechAudio';
export { TEXT_REQUIRED } from './speechAudio';

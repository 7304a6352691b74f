// Speech audio and interface sounds: the services under AUDIO and the hooks over them.
export { AUDIO, createAudioServices, type AudioServices } from './audioServices';
export { useNativeSpeakerPlayer, useSoundMuted } from './audioHooks';
export { vibrate } from './soundEffects';
export { primeAudioPlayback, SILENT_WAV, type PlayerElement } from './autoplayUnlock';
export type { ChineseAid } from './romanizationAnnotations';
export type { DialogueLine } from './dialogueAudio';
export type { NativeSpeakerPlayer, NativeSpeakerState, PersistentSource } from './nativeSpeakerPlayer';
export type { SoundEffects, VibrationPattern } from './soundEffects';
export type { DialogueInput, StorageType, Voice } from './speechAudio';
export { TEXT_REQUIRED } from './speechAudio';
export type { SpokenAnswer, Transcription } from './transcription';
export { MicrophoneError, microphoneErrorKey, RECORDING_SAMPLE_RATE, startMicrophoneRecording, type MicrophoneAccess, type MicrophoneFailure, type MicrophoneRecording, type Recorded } from './microphoneRecorder';

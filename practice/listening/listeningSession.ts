// One opening of a lesson's listening section: what it offers with the model services at hand,
// the generated exercise and its dialogue audio, the answers and their points, and the spoken
// phrase with its recording, analysis and points. Leaving drops every late answer.
import type { ModelCapabilities } from '../../assistant';
import { createStore, type Store } from '../../base/services/store';
import type { Lesson, ConversationLine } from '../../course/lesson';
import { localizedText } from '../../course/lesson';
import { REVIEW_LESSON_ID } from '../../course/lessonIds';
import type { LearnerFields } from '../../learner';
import { pickChinesePhonetic, type ChineseDisplayMode } from '../../vocabulary/thaiDisplay';
import type { ChineseAid, MicrophoneRecording } from '../audio';
import { microphoneErrorKey } from '../audio';
import { createPlayback, type AudioElement, type Playback } from './audioPlayback';
import type { GeneratedExercise, SpeakingType } from './generatedExercise';
import { listeningErrorText, type UiText } from './listeningErrors';
import type { ListeningService } from './listeningService';
import type { SpeakingFeedback, SpokenPhrase } from './speakingFeedback';

/**
 * What the section offers: a generated exercise (a model is there), the lesson's own speaking
 * prompt to record and play back (no model), or only the line saying a model is needed.
 */
export type ListeningMode = 'generated' | 'course' | 'none';

export const RECORDING_LIMIT_MS = 60_000;
export const LISTENING_POINTS_LABEL = 'Listening Comprehension';
export const SPEAKING_POINTS = 8;
export const SPEAKING_POINTS_LABEL = 'Speaking Analysis';
/** Smaller recordings hold no speech. */
const MIN_RECORDING_BYTES = 1_000;
/** The learner is asked to speak for at least a second. */
const MIN_RECORDING_MS = 1_000;

export interface ShownPhrase extends SpokenPhrase {
  /** The pronunciation guide as shown: the romanization, or its Zhuyin or Hanzi aid. */
  guide: string;
}

export interface ListeningState {
  loading: boolean;
  loadError: UiText | null;
  exercise: GeneratedExercise | null;
  /** The dialogue's audio is being made. */
  audioLoading: boolean;
  audioError: UiText | null;
  /** The chosen option per question. */
  answers: readonly (number | null)[];
  /** Per question once submitted, which locks the answers. */
  results: readonly boolean[] | null;
  submissionError: UiText | null;
  phrase: ShownPhrase | null;
  recording: boolean;
  analysing: boolean;
  recordingError: UiText | null;
  /** The time limit ended the last recording. */
  stoppedAtLimit: boolean;
  /** The last recording, to play back. */
  recordedAudio: boolean;
  feedback: SpeakingFeedback | null;
}

export interface ListeningSession extends Store<ListeningState> {
  readonly mode: ListeningMode;
  /** Whether a recording is analysed, or only played back. */
  readonly analyses: boolean;
  readonly dialogue: Playback;
  readonly playback: Playback;
  open(): void;
  close(): void;
  retry(): void;
  retryAudio(): void;
  /** The chosen option per question, until submitted. */
  setAnswers(answers: readonly (number | null)[]): void;
  submit(): Promise<void>;
  toggleRecording(): Promise<void>;
  /** Clears the feedback so the learner can record again. */
  tryAgain(): void;
}

export interface ListeningSessionOptions {
  lesson: Lesson;
  languageCode: string;
  learner: LearnerFields | null;
  uid: string | null;
  capabilities: ModelCapabilities;
  service: ListeningService;
  dialogueAudioFor(conversation: readonly ConversationLine[], languageCode: string): Promise<string>;
  /** The Chinese speaker's preference; "off" where the language has no Chinese aids. */
  chineseMode: ChineseDisplayMode;
  annotate(romanizations: readonly string[]): Promise<Map<string, ChineseAid>>;
  addPoints(uid: string, points: number, label: string): Promise<unknown>;
  showPoints(amount: number): void;
  record(maxMs: number): Promise<MicrophoneRecording>;
  createPlayer(): AudioElement;
  objectUrls?: { create(blob: Blob): string; revoke(url: string): void };
  log?: Pick<Console, 'warn'>;
}


function modeOf(lesson: Lesson, { chat }: ModelCapabilities): ListeningMode {
  if (chat) return 'generated';
  return lesson.listeningSpeaking && lesson.id !== REVIEW_LESSON_ID ? 'course' : 'none';
}

const speakingTypeOf = (type: string | undefined): SpeakingType => (type === 'open-ended' ? 'open-ended' : 'read');

const INITIAL: ListeningState = {
  loading: false,
  loadError: null,
  exercise: null,
  audioLoading: false,
  audioError: null,
  answers: [],
  results: null,
  submissionError: null,
  phrase: null,
  recording: false,
  analysing: false,
  recordingError: null,
  stoppedAtLimit: false,
  recordedAudio: false,
  feedback: null,
};

export function createListeningSession(options: ListeningSessionOptions): ListeningSession {
  const { lesson, languageCode, capabilities, service, log = console } = options;
  const urls = options.objectUrls ?? { create: (blob: Blob) => URL.createObjectURL(blob), revoke: (url: string) => URL.revokeObjectURL(url) };
  const mode = modeOf(lesson, capabilities);
  const analyses = mode === 'generated' && capabilities.transcription;
  const store = createStore<ListeningState>(INITIAL);
  const state = store.getState;
  const dialogue = createPlayback(options.createPlayer(), log);
  const playback = createPlayback(options.createPlayer(), log);

  // Each load, audio request and recording counts; only the latest, while open, is applied.
  let generation = 0;
  let loadAbort: AbortController | null = null;
  let audioRequest = 0;
  let takes = 0;
  let microphone: MicrophoneRecording | null = null;
  // Stop can be pressed while the microphone is still being opened.
  let stopWanted = false;
  let recordedUrl: string | null = null;
  let closed = true;

  const isCurrent = (at: number) => !closed && at === generation;

  function dropRecording(): void {
    microphone?.stop();
    microphone = null;
    playback.stop();
    if (recordedUrl) urls.revoke(recordedUrl);
    recordedUrl = null;
  }

  function showPhrase(phrase: SpokenPhrase): void {
    store.update({ phrase: { ...phrase, guide: phrase.phonetic } });
    if (options.chineseMode === 'off' || !capabilities.chat || !phrase.phonetic) return;
    const at = generation;
    void options.annotate([phrase.phonetic]).then((aids) => {
      const aid = aids.get(phrase.phonetic);
      const current = state().phrase;
      if (!aid || !isCurrent(at) || current?.phonetic !== phrase.phonetic) return;
      store.update({ phrase: { ...current, guide: pickChinesePhonetic(options.chineseMode, aid.romanization, aid.zhuyin, aid.hanzi) } });
    });
  }

  async function loadAudio(exercise: GeneratedExercise): Promise<void> {
    if (!capabilities.speech) return;
    const request = ++audioRequest;
    const at = generation;
    store.update({ audioLoading: true, audioError: null });
    try {
      const address = await options.dialogueAudioFor(exercise.conversation, languageCode);
      if (!isCurrent(at) || request !== audioRequest) return;
      dialogue.setSource(address);
      store.update({ audioLoading: false });
    } catch (error) {
      log.warn('Conversation audio preload failed:', error);
      if (isCurrent(at) && request === audioRequest) store.update({ audioLoading: false, audioError: listeningErrorText(error, 'listeningAudioLoadFailed') });
    }
  }

  async function load(): Promise<void> {
    const at = ++generation;
    loadAbort?.abort();
    const abort = (loadAbort = new AbortController());
    dialogue.clear();
    dropRecording();
    store.setState({ ...INITIAL, loading: true });
    try {
      const exercise = await service.generateExercise({ lesson, languageCode, learner: options.learner, signal: abort.signal });
      if (!isCurrent(at)) return;
      store.update({ loading: false, exercise, answers: exercise.comprehensionQuestions.questions.map(() => null) });
      showPhrase({ thai: localizedText(exercise.speakingPrompt, languageCode), phonetic: localizedText(exercise.phoneticPrompt, languageCode), type: exercise.speakingType });
      await loadAudio(exercise);
    } catch (error) {
      if (!isCurrent(at)) return;
      log.warn('Failed to load listening practice:', error);
      store.update({ loading: false, loadError: listeningErrorText(error, 'listeningLoadFailed') });
    }
  }

  async function award(points: number, label: string): Promise<void> {
    if (!options.uid || points <= 0) return;
    try {
      await options.addPoints(options.uid, points, label);
      options.showPoints(points);
    } catch (error) {
      log.warn('Failed to award listening points:', error);
    }
  }

  async function analyse(recording: Blob, at: number, take: number): Promise<void> {
    const phrase = state().phrase;
    if (!phrase) return;
    store.update({ analysing: true });
    try {
      const feedback = await service.analyzeSpokenPhrase({ recording, phrase, languageCode, learner: options.learner, signal: loadAbort?.signal });
      if (!isCurrent(at) || take !== takes) return;
      store.update({ analysing: false, feedback });
      if (feedback.isRecognizable) await award(SPEAKING_POINTS, SPEAKING_POINTS_LABEL);
    } catch (error) {
      if (!isCurrent(at) || take !== takes) return;
      log.warn('Speaking analysis failed:', error);
      store.update({ analysing: false, recordingError: listeningErrorText(error, 'listeningAnalyzeFailed') });
    }
  }

  async function startRecording(): Promise<void> {
    dropRecording();
    store.update({ recording: true, recordingError: null, stoppedAtLimit: false, recordedAudio: false, feedback: null });
    const at = generation;
    const take = ++takes;
    let recorded;
    try {
      stopWanted = false;
      const current = await options.record(RECORDING_LIMIT_MS);
      if (!isCurrent(at) || stopWanted) current.stop();
      if (!isCurrent(at)) return;
      microphone = current;
      recorded = await current.result;
    } catch (error) {
      if (!isCurrent(at)) return;
      microphone = null;
      store.update({ recording: false, recordingError: { key: microphoneErrorKey(error) } });
      return;
    }
    microphone = null;
    if (!isCurrent(at)) return;
    store.update({ recording: false, stoppedAtLimit: recorded.reachedLimit });
    if (recorded.blob.size < MIN_RECORDING_BYTES || recorded.durationMs < MIN_RECORDING_MS) {
      store.update({ recordingError: { key: 'listeningRecordingTooShort' } });
      return;
    }
    recordedUrl = urls.create(recorded.blob);
    playback.setSource(recordedUrl);
    store.update({ recordedAudio: true });
    if (analyses) await analyse(recorded.blob, at, take);
  }

  return {
    getState: store.getState,
    subscribe: store.subscribe,
    mode,
    analyses,
    dialogue,
    playback,

    open() {
      closed = false;
      generation++;
      if (mode === 'generated') {
        void load();
        return;
      }
      const block = lesson.listeningSpeaking;
      if (mode === 'course' && block) {
        showPhrase({ thai: localizedText(block.speakingPrompt, languageCode), phonetic: localizedText(block.phoneticPrompt, languageCode), type: speakingTypeOf(block.speakingType) });
      }
    },

    close() {
      closed = true;
      generation++;
      loadAbort?.abort();
      dialogue.clear();
      dropRecording();
      playback.clear();
    },

    retry() {
      if (mode === 'generated') void load();
    },

    retryAudio() {
      const { exercise } = state();
      if (exercise) void loadAudio(exercise);
    },

    setAnswers(answers) {
      if (state().results || answers.length !== state().answers.length) return;
      store.update({ answers, submissionError: null });
    },

    async submit() {
      const { exercise, answers, results } = state();
      if (!exercise || results) return;
      if (answers.some((answer) => answer === null)) {
        store.update({ submissionError: { key: 'listeningAnswerAllQuestions' } });
        return;
      }
      const graded = exercise.comprehensionQuestions.questions.map((question, at) => answers[at] === question.correctIndex);
      store.update({ results: graded, submissionError: null });
      await award(graded.filter(Boolean).length, LISTENING_POINTS_LABEL);
    },

    async toggleRecording() {
      if (state().analysing || !state().phrase) return;
      if (state().recording) {
        stopWanted = true;
        microphone?.stop();
        return;
      }
      await startRecording();
    },

    tryAgain() {
      takes++;
      dropRecording();
      store.update({ feedback: null, recordingError: null, analysing: false, recordedAudio: false, stoppedAtLimit: false });
    },
  };
}

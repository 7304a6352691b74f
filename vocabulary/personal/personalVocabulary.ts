// The signed-in learner's Cloud Dictionary: their saved words and personal lessons followed live,
// saving, changing and removing words, the lesson threshold, and the personal lessons the model
// writes once enough words wait for one.
import type { ModelClient } from '../../assistant';
import type { LanguageRecord } from '../../base/i18n/registry';
import type { LearnerScoped } from '../../base/services/learnerLifecycle';
import { serviceKey } from '../../base/services/registry';
import { createStore, type Store } from '../../base/services/store';
import type { DocumentStore, Unsubscribe } from '../../cloud';
import type { PointsService, PointsToasts } from '../../community/points';
import { customLessonThreshold, learnerText, type SessionService } from '../../learner';
import { getUserCustomLessonById, saveGeneratedLesson, subscribeToCustomLessons, type CustomLesson } from './customLessons';
import { deleteCustomWord, isUnassigned, saveCustomWords, subscribeToCustomWords, updateCustomWord, type CustomWord, type WordDraft } from './customWords';
import { generateCustomLesson } from './generateLesson';
import { nextLessonNumber } from './lessonOrder';
import { extractThaiFromImage, processCustomWords, type PhotoReading } from './readWords';

const POINTS_PER_WORD = 2;
/** The lesson sizes a learner can choose. */
export const LESSON_THRESHOLDS = [5, 10, 15, 20, 25, 30] as const;

/** Why the last personal lesson could not be made: its words need editing, or anything else. */
type GenerationFailure = 'wordsNeedEdit' | 'failed';

export interface PersonalVocabularyState {
  uid: string | null;
  /** Oldest first. */
  words: readonly CustomWord[];
  /** In display order. */
  lessons: readonly CustomLesson[];
  /** "failed" when the words could not be read; `retry` reads again. */
  status: 'loading' | 'ready' | 'failed';
  generating: boolean;
  generationFailure: GenerationFailure | null;
}

export interface PersonalVocabulary extends Store<PersonalVocabularyState>, LearnerScoped {
  /** False without a language model: notes, photos and personal lessons are not offered. */
  canReadWithModel(): boolean;
  /** The words a learner meant in free notes, read by the model. */
  readNotes(notes: string): Promise<WordDraft[]>;
  /** The Thai words in a photo (Base64), read by the model. */
  readPhoto(base64Image: string, mimeType: string): Promise<PhotoReading>;
  /** Saves the words and awards 2 points each; resolves them with their ids. */
  saveWords(drafts: readonly WordDraft[]): Promise<CustomWord[]>;
  updateWord(id: string, draft: WordDraft): Promise<void>;
  deleteWord(id: string): Promise<void>;
  setLessonThreshold(threshold: number): Promise<void>;
  /** The learner asks again after a failed lesson: the same words may be tried once more. */
  retryLessonGeneration(): void;
  /** Reads the words and lessons again after a failure. */
  retry(): void;
  /** A learner's personal lesson by id, for the lesson route; null when missing or not theirs. */
  customLesson(uid: string, lessonId: string): Promise<CustomLesson | null>;
}

export const PERSONAL_VOCABULARY = serviceKey<PersonalVocabulary>('personalVocabulary');

export interface PersonalVocabularyOptions {
  store: () => Promise<DocumentStore>;
  session: SessionService;
  /** The interface language: words are saved with its code, lessons written in it. */
  language: { getState(): { selectedLanguage: Pick<LanguageRecord, 'code' | 'name'> } };
  model: ModelClient;
  points: Pick<PointsService, 'addPoints'>;
  toasts: Pick<PointsToasts, 'showPoints'>;
}

const SIGNED_OUT: PersonalVocabularyState = { uid: null, words: [], lessons: [], status: 'loading', generating: false, generationFailure: null };

/** What identifies a try: the chosen words as they stand, so an edited or replaced word allows a new try. */
const selectionKey = (words: readonly CustomWord[]) => JSON.stringify(words.map(({ id, thai, phonetic, translation }) => [id, thai, phonetic, translation]));

export function createPersonalVocabulary({ store: openStore, session, language, model, points, toasts }: PersonalVocabularyOptions): PersonalVocabulary {
  const state = createStore(SIGNED_OUT);
  const { update } = state;
  let generation = 0;
  let stops: Unsubscribe[] = [];
  let lessonsLoaded = false;
  /** The selection whose lesson failed: not tried again by itself. */
  let failedSelection: string | null = null;
  /** Words put into a lesson here whose assignment the live list may not show yet. */
  const assigned = new Set<string>();

  const signedInUid = () => {
    const { uid } = state.getState();
    if (!uid) throw new Error('You need to be signed in to save words.');
    return uid;
  };
  const lessonThreshold = () => customLessonThreshold(session.getState().userProfile ?? {});
  const languageName = () => language.getState().selectedLanguage.name;

  function follow(uid: string | null): void {
    const current = ++generation;
    for (const stop of stops.splice(0)) stop();
    lessonsLoaded = false;
    failedSelection = null;
    assigned.clear();
    state.setState(uid === null ? SIGNED_OUT : { ...SIGNED_OUT, uid });
    if (uid === null) return;
    const failed = (error: unknown) => {
      if (current !== generation) return;
      console.warn('Failed to load the Cloud Dictionary:', error);
      update({ status: 'failed' });
    };
    openStore().then((documents) => {
      if (current !== generation) return;
      stops = [
        subscribeToCustomWords(
          documents,
          uid,
          (words) => {
            if (current !== generation) return;
            update({ words, status: 'ready' });
            considerGenerating();
          },
          failed,
        ),
        subscribeToCustomLessons(
          documents,
          uid,
          (lessons) => {
            if (current !== generation) return;
            lessonsLoaded = true;
            update({ lessons });
            considerGenerating();
          },
          failed,
        ),
      ];
    }, failed);
  }

  /** The oldest unassigned words, as many as make a lesson; null while too few wait. */
  function lessonSelection(): CustomWord[] | null {
    const waiting = state.getState().words.filter((word) => isUnassigned(word) && !assigned.has(word.id));
    const threshold = lessonThreshold();
    return waiting.length >= threshold ? waiting.slice(0, threshold) : null;
  }

  function considerGenerating(): void {
    const { uid, status, generating } = state.getState();
    if (!uid || status !== 'ready' || !lessonsLoaded || generating || !model.isConfigured()) return;
    const words = lessonSelection();
    if (!words || selectionKey(words) === failedSelection) return;
    void generateLesson(uid, words);
  }

  async function generateLesson(uid: string, words: CustomWord[]): Promise<void> {
    const current = generation;
    update({ generating: true });
    try {
      const lesson = await generateCustomLesson(model, {
        words,
        lessonNumber: nextLessonNumber(state.getState().lessons),
        languageCode: language.getState().selectedLanguage.code,
        languageName: languageName(),
        firstName: learnerText(session.getState().userProfile ?? {}, 'firstName'),
      });
      if (current !== generation) return;
      await saveGeneratedLesson(await openStore(), uid, lesson);
      for (const word of words) assigned.add(word.id);
      failedSelection = null;
      if (current === generation) update({ generationFailure: null });
    } catch (error) {
      if (current !== generation) return;
      console.warn('Failed to create the Cloud Dictionary lesson:', error);
      failedSelection = selectionKey(words);
      const message = error instanceof Error ? error.message : String(error);
      update({ generationFailure: /unsupported field value: undefined/i.test(message) ? 'wordsNeedEdit' : 'failed' });
    } finally {
      if (current === generation) {
        update({ generating: false });
        considerGenerating();
      }
    }
  }

  // A new threshold may make a lesson due at once.
  session.subscribe(considerGenerating);

  return {
    getState: state.getState,
    subscribe: state.subscribe,
    startLearner: follow,
    stopLearner: () => follow(null),

    canReadWithModel: () => model.isConfigured(),
    readNotes: (notes) => processCustomWords(model, notes, languageName()),
    readPhoto: (base64Image, mimeType) => extractThaiFromImage(model, base64Image, mimeType, languageName()),

    async saveWords(drafts) {
      const uid = signedInUid();
      const saved = await saveCustomWords(await openStore(), uid, drafts, language.getState().selectedLanguage.code);
      const earned = POINTS_PER_WORD * saved.length;
      points.addPoints(uid, earned, 'Cloud Dictionary').then(
        () => toasts.showPoints(earned),
        (error: unknown) => console.warn('Failed to award Cloud Dictionary points:', error),
      );
      return saved;
    },

    async updateWord(id, draft) {
      await updateCustomWord(await openStore(), signedInUid(), id, draft);
    },

    async deleteWord(id) {
      await deleteCustomWord(await openStore(), signedInUid(), id);
    },

    async setLessonThreshold(threshold) {
      try {
        await session.updateUserProfile({ customLessonThreshold: threshold });
      } catch (error) {
        console.warn('Failed to save the personal lesson threshold:', error);
      }
    },

    retryLessonGeneration() {
      failedSelection = null;
      update({ generationFailure: null });
      considerGenerating();
    },

    retry() {
      const { uid, status } = state.getState();
      if (uid && status === 'failed') follow(uid);
    },

    async customLesson(uid, lessonId) {
      return getUserCustomLessonById(await openStore(), uid, lessonId);
    },
  };
}

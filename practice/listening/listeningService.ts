// The listening section's requests to the language model: a fresh exercise matched to the lesson
// and to the lessons the learner has started, and the analysis of what they said.
import { buildCoreSystemPrompt, thinkingConfig, userTurn, type ModelClient, type MediaPart } from '../../assistant';
import { resolveLanguage } from '../../base/i18n/registry';
import { serviceKey } from '../../base/services/registry';
import type { CatalogUnit } from '../../course/catalogUnits';
import { localizedText, type Lesson } from '../../course/lesson';
import { compareLessonIds } from '../../course/lessonIds';
import { preferredName, testScores, type LearnerFields } from '../../learner';
import type { Transcription } from '../audio';
import { dialogueLineRange } from './dialogueLength';
import { EXERCISE_SCHEMA, exercisePrompt, toGeneratedExercise, type GeneratedExercise, type StartedLesson } from './generatedExercise';
import { feedbackPrompt, feedbackSchema, toSpeakingFeedback, type SpeakingFeedback, type SpokenPhrase } from './speakingFeedback';

export interface ExerciseRequest {
  lesson: Lesson | null;
  languageCode: string;
  learner: LearnerFields | null;
  signal?: AbortSignal;
}

export interface AnalysisRequest {
  recording: Blob;
  phrase: SpokenPhrase;
  languageCode: string;
  learner: LearnerFields | null;
  signal?: AbortSignal;
}

export interface ListeningService {
  generateExercise(request: ExerciseRequest): Promise<GeneratedExercise>;
  analyzeSpokenPhrase(request: AnalysisRequest): Promise<SpeakingFeedback>;
}

export const LISTENING = serviceKey<ListeningService>('listening');

export interface ListeningServiceOptions {
  model: ModelClient;
  transcription: Pick<Transcription, 'spokenAnswer'>;
  /** The course's units as the catalog lists them; they set the dialogue length. */
  units: () => readonly CatalogUnit[];
  random?: () => number;
}

const EXERCISE_TIMEOUT = { ms: 60_000, message: 'Practice content timed out. Please try again.' };
const ANALYSIS_TIMEOUT = { ms: 120_000, message: 'Speech analysis timed out. Please try recording again.' };
const COURSE_LESSON = /^\d+\.\d+$/;

/** The course lessons the learner has a test score for, in course order, with their titles. */
function startedLessons(learner: LearnerFields | null, units: readonly CatalogUnit[], languageCode: string): StartedLesson[] {
  const lessons = new Map(units.flatMap((unit) => unit.lessons.map((lesson) => [lesson.id, lesson] as const)));
  return Object.keys(learner ? testScores(learner) : {})
    .filter((id) => COURSE_LESSON.test(id))
    .sort(compareLessonIds)
    .map((id) => ({ id, title: localizedText(lessons.get(id)?.title, languageCode) }));
}

export function createListeningService({ model, transcription, units, random = Math.random }: ListeningServiceOptions): ListeningService {
  return {
    async generateExercise({ lesson, languageCode, learner, signal }) {
      const prompt = exercisePrompt({
        languageName: resolveLanguage(languageCode).name,
        languageCode,
        range: dialogueLineRange(lesson?.id ?? '', units()),
        lesson,
        startedLessons: startedLessons(learner, units(), languageCode),
        random,
      });
      const answer = await model.generateJson<unknown>(
        { model: 'FLASH', contents: userTurn(prompt), generationConfig: { responseSchema: EXERCISE_SCHEMA, thinkingConfig: thinkingConfig('HIGH') } },
        { label: 'listening exercise', timeout: EXERCISE_TIMEOUT, signal },
      );
      return toGeneratedExercise(answer, languageCode);
    },

    async analyzeSpokenPhrase({ recording, phrase, languageCode, learner, signal }) {
      const languageName = resolveLanguage(languageCode).name;
      const spoken = await transcription.spokenAnswer(recording, { language: 'th', signal });
      const transcript = spoken.kind === 'transcript' ? spoken.text : null;
      const media: MediaPart[] = spoken.kind === 'recording' ? [spoken.media] : [];
      const answer = await model.generateJson<unknown>(
        {
          model: 'FLASH',
          systemInstruction: buildCoreSystemPrompt({ userName: learner ? preferredName(learner, '') : '', userLanguage: languageName }),
          // The prompt follows the recording.
          contents: userTurn(feedbackPrompt(phrase, languageName, transcript), media),
          generationConfig: { responseSchema: feedbackSchema(transcript === null), thinkingConfig: thinkingConfig('HIGH') },
        },
        { label: 'speaking feedback', timeout: ANALYSIS_TIMEOUT, signal },
      );
      return toSpeakingFeedback(answer, transcript);
    },
  };
}

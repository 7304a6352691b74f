// What the model says about a spoken phrase: its answer schema, the scoring policy, and the
// checks that turn an answer into feedback. A recording is scored for pronunciation, fluency and
// tone; a transcript (all a transcription service passes on) only for fluency.
import type { ResponseSchema } from '../../assistant';
import type { SpeakingType } from './generatedExercise';

export type SpeakingAspect = 'pronunciation' | 'fluency' | 'tone';

export interface AspectFeedback {
  aspect: SpeakingAspect;
  /** A whole number from 1 to 5. */
  score: number;
  feedback: string;
}

export interface SpeakingFeedback {
  isRecognizable: boolean;
  /** Why the attempt was not recognisable; may be empty. */
  reasoning: string;
  aspects: AspectFeedback[];
  overallFeedback: string;
  keyRecommendation: string;
  /** What the transcription service heard, when the model got words instead of the recording. */
  transcript: string | null;
}

export interface SpokenPhrase {
  /** Thai script. */
  thai: string;
  phonetic: string;
  type: SpeakingType;
}

export const INCOMPLETE_FEEDBACK = 'Speech analysis returned an incomplete answer.';

const HEARD_ASPECTS: readonly SpeakingAspect[] = ['pronunciation', 'fluency', 'tone'];
const READ_ASPECTS: readonly SpeakingAspect[] = ['fluency'];

const score = { type: 'integer', description: 'From 1 to 5.' } as const;
const text = { type: 'string' } as const;

export function feedbackSchema(fromRecording: boolean): ResponseSchema {
  const aspects = fromRecording ? HEARD_ASPECTS : READ_ASPECTS;
  const properties: Record<string, ResponseSchema> = {
    isRecognizable: { type: 'boolean' },
    reasoning: { type: 'string', description: "Why the attempt is not recognisable, in the learner's language; empty otherwise." },
    overallScore: score,
    overallFeedback: text,
    keyRecommendation: text,
  };
  for (const aspect of aspects) {
    properties[`${aspect}Score`] = score;
    properties[`${aspect}Feedback`] = text;
  }
  return { type: 'object', properties, required: Object.keys(properties) };
}

const POLICY = [
  'First ask: would a Thai listener understand this? Score 1–2 when it is genuinely hard to understand, 3 when it is understandable with effort, 4 when it is clearly understandable with minor issues, 5 when it is excellent and natural.',
  'Judge comprehensibility first, then confidence and clarity, then tones only where they change the meaning.',
  'Dropped r and l sounds, tone changes in connected speech and reduced vowels are how Thai people speak: they are not errors.',
  'Be honest but supportive. Keep the scores and the feedback consistent with each other.',
];

export function feedbackPrompt(phrase: SpokenPhrase, languageName: string, transcript: string | null): string {
  const task =
    phrase.type === 'read'
      ? `The learner was asked to read this Thai phrase aloud: "${phrase.thai}" (${phrase.phonetic}).`
      : `The learner was asked to answer this prompt in Thai: "${phrase.thai}" (${phrase.phonetic}). Any relevant Thai answer is valid; do not penalise the learner for not using particular words.`;
  const attempt = phrase.type === 'read' ? 'a recognisable attempt at the phrase' : 'a recognisable Thai answer to the prompt';
  const heard =
    transcript === null
      ? ['Their recording is attached.', 'Score pronunciation, fluency and tone.']
      : [`A transcription service heard: "${transcript}".`, 'You have only the words, not the sound: score fluency from them, and do not comment on pronunciation or tone.'];
  return [
    task,
    ...heard,
    ...POLICY,
    `Set isRecognizable to true for ${attempt}, and to false only for noise, other words or another language.`,
    `Write all feedback in ${languageName}.`,
    'Answer with one JSON object that follows the schema.',
  ].join('\n');
}

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === 'object' && value !== null && !Array.isArray(value);
const textOf = (value: unknown) => (typeof value === 'string' ? value.trim() : '');

function scoreOf(value: unknown): number {
  if (typeof value !== 'number' || !Number.isFinite(value)) throw new Error(INCOMPLETE_FEEDBACK);
  return Math.min(5, Math.max(1, Math.round(value)));
}

export function toSpeakingFeedback(answer: unknown, transcript: string | null): SpeakingFeedback {
  if (!isRecord(answer) || typeof answer.isRecognizable !== 'boolean') throw new Error(INCOMPLETE_FEEDBACK);
  const recognizable = answer.isRecognizable;
  const aspects = recognizable
    ? (transcript === null ? HEARD_ASPECTS : READ_ASPECTS).map((aspect) => ({
        aspect,
        score: scoreOf(answer[`${aspect}Score`]),
        feedback: textOf(answer[`${aspect}Feedback`]),
      }))
    : [];
  return {
    isRecognizable: recognizable,
    reasoning: textOf(answer.reasoning),
    aspects,
    overallFeedback: textOf(answer.overallFeedback),
    keyRecommendation: textOf(answer.keyRecommendation),
    transcript,
  };
}

/** The score shown: the mean of the aspects' scores to one decimal (the model's overall score is not shown). */
export function shownScore(feedback: SpeakingFeedback): number {
  if (feedback.aspects.length === 0) return 0;
  const mean = feedback.aspects.reduce((sum, { score: value }) => sum + value, 0) / feedback.aspects.length;
  return Math.round(mean * 10) / 10;
}

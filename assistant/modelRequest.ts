import type { ModelKey, ThinkingConfig } from './models';

/** A small recording or picture sent with the request, Base64-encoded. */
export interface InlineDataPart {
  inlineData: { mimeType: string; data: string };
}

/** A file already uploaded to cloud storage. */
export interface FileDataPart {
  fileData: { fileUri: string; mimeType: string };
}

export interface TextPart {
  text: string;
}

export type MediaPart = InlineDataPart | FileDataPart;
export type ModelPart = MediaPart | TextPart;

export interface ModelContent {
  role: 'user' | 'model';
  parts: ModelPart[];
}

export type SchemaType = 'object' | 'array' | 'string' | 'number' | 'integer' | 'boolean';

/**
 * An answer schema in the service's notation. Descriptions are read by the model, so they
 * carry counts, languages and formats.
 */
export type ResponseSchema = {
  type: SchemaType;
  description?: string;
  properties?: { [name: string]: ResponseSchema };
  items?: ResponseSchema;
  required?: string[];
  enum?: string[];
  nullable?: boolean;
};

export type HarmCategory =
  | 'HARM_CATEGORY_HATE_SPEECH'
  | 'HARM_CATEGORY_SEXUALLY_EXPLICIT'
  | 'HARM_CATEGORY_HARASSMENT'
  | 'HARM_CATEGORY_DANGEROUS_CONTENT';

export interface SafetySetting {
  category: HarmCategory;
  threshold: 'BLOCK_NONE' | 'BLOCK_ONLY_HIGH' | 'BLOCK_MEDIUM_AND_ABOVE' | 'BLOCK_LOW_AND_ABOVE';
}

/** Only the administration tools send these; learner-facing requests keep the service's defaults. */
export const ADMIN_SAFETY_SETTINGS: readonly SafetySetting[] = [
  { category: 'HARM_CATEGORY_HATE_SPEECH', threshold: 'BLOCK_NONE' },
  { category: 'HARM_CATEGORY_SEXUALLY_EXPLICIT', threshold: 'BLOCK_NONE' },
  { category: 'HARM_CATEGORY_HARASSMENT', threshold: 'BLOCK_NONE' },
  { category: 'HARM_CATEGORY_DANGEROUS_CONTENT', threshold: 'BLOCK_NONE' },
];

export interface GenerationSettings {
  /** "application/json" whenever a structured answer is wanted. */
  responseMimeType?: string;
  responseSchema?: ResponseSchema;
  thinkingConfig?: ThinkingConfig;
  temperature?: number;
  maxOutputTokens?: number;
}

/** One generation as a feature asks for it. */
export interface ModelRequest {
  /** Default FLASH. */
  model?: ModelKey;
  systemInstruction?: string;
  contents: ModelContent[];
  generationConfig?: GenerationSettings;
  safetySettings?: readonly SafetySetting[];
}

/** The single user turn of a request: media parts first, then the prompt. */
export function userTurn(prompt: string, media: readonly MediaPart[] = []): ModelContent[] {
  return [{ role: 'user', parts: [...media, { text: prompt }] }];
}

/** What the service answers: the text (throws when the answer was blocked) and why it stopped. */
export interface ModelAnswer {
  text(): string;
  readonly promptFeedback?: { readonly blockReason?: string; readonly blockReasonMessage?: string };
  readonly candidates?: ReadonlyArray<{ readonly finishReason?: string }>;
}

/** A streamed generation: pieces as they arrive, and the whole answer once it has ended. */
export interface ModelStream {
  readonly stream: AsyncIterable<ModelAnswer>;
  readonly response: Promise<ModelAnswer>;
}

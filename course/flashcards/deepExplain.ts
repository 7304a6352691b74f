// Deep Explain: the model's long note on the current card, its metadata, and up to five
// follow-up answers. Every request carries a number; an answer to a card that is no longer
// open (changed, retried, closed) is dropped.
import { buildCoreSystemPrompt, ModelParseError, thinkingConfig, userTurn, type ModelClient, type ModelRequest } from '../../assistant';
import type { Strings } from '../../base/i18n/strings';
import { serviceKey } from '../../base/services/registry';
import { createStore, type Store } from '../../base/services/store';
import type { SettingsStore } from '../../base/settings/settingsStore';
import type { LearnerDocument } from '../../learner';
import { cacheKey, createDeepExplainCache } from './deepExplainCache';
import {
  CONTENT_STRATEGY,
  explainMode,
  explanationPrompt,
  followUpContext,
  HEADER_SCHEMA,
  metadataPrompt,
  normalizeHeader,
  type DeepExplainHeader,
  type DeepExplainResult,
  type ExplainCard,
} from './deepExplainPrompts';

export const DEEP_EXPLAIN_TIMEOUT_MS = 45_000;
export const FOLLOW_UP_LIMIT = 5;

export interface FollowUp {
  id: string;
  label: string;
  prompt: string;
  question?: string;
  response: string;
  status: 'loading' | 'ready' | 'error';
  error?: string;
}

export interface DeepExplainState {
  card: ExplainCard | null;
  status: 'idle' | 'loading' | 'ready' | 'error';
  header: DeepExplainHeader | null;
  /** The explanation so far while it streams. */
  deepDive: string;
  followUps: readonly FollowUp[];
}

export interface DeepExplain extends Store<DeepExplainState> {
  /** Shows the card's explanation: from the cache, else asked for (always asked on retry). */
  open(card: ExplainCard, retry?: boolean): Promise<void>;
  /** Drops whatever is under way and closes. */
  cancel(): void;
  askFollowUp(label: string, prompt: string, question?: string): Promise<void>;
  retryFollowUp(id: string): Promise<void>;
  canAskFollowUp(): boolean;
}

export const DEEP_EXPLAIN = serviceKey<DeepExplain>('deepExplain');

export interface DeepExplainOptions {
  model: ModelClient;
  settings: SettingsStore;
  /** The learner as the model is told of them. */
  learner: () => { profile: LearnerDocument | null; compactContext: string };
  strings: () => Strings;
  languageName: () => string;
  now?: () => number;
  log?: Pick<Console, 'warn'>;
}

const IDLE: DeepExplainState = { card: null, status: 'idle', header: null, deepDive: '', followUps: [] };
const EXPLAIN_TIMEOUT = { ms: DEEP_EXPLAIN_TIMEOUT_MS, message: 'Could not load flashcard insights in time. Please try again.' };
const FOLLOW_UP_TIMEOUT = { ms: DEEP_EXPLAIN_TIMEOUT_MS, message: 'Could not load flashcard follow-up in time. Please try again.' };
const settings = { model: 'FLASH', generationConfig: { thinkingConfig: thinkingConfig('LOW') } } as const;

export function createDeepExplain({ model, settings: device, learner, strings, languageName, now = Date.now, log = console }: DeepExplainOptions): DeepExplain {
  const state = createStore(IDLE);
  let cache: ReturnType<typeof createDeepExplainCache> | null = null;
  let request = 0;
  let controller = new AbortController();
  let followUpCounter = 0;
  const stored = () => (cache ??= createDeepExplainCache(device, log));
  const keyOf = (card: ExplainCard) => cacheKey(card.locale, card.thai, card.romanization, card.translation);

  function systemInstruction(): string {
    const { profile, compactContext } = learner();
    const name = (profile?.firstName || profile?.displayName || '').trim();
    return buildCoreSystemPrompt({ userName: name, userLanguage: languageName(), learnerContext: compactContext, additionalInstructionBlock: CONTENT_STRATEGY });
  }

  /** Streams a text answer; a stream that cannot be read is asked once more without streaming. */
  async function streamed(request: ModelRequest, signal: AbortSignal, timeout: typeof EXPLAIN_TIMEOUT, onText: (text: string) => void): Promise<string> {
    try {
      return await model.streamText(request, { signal, timeout, onText });
    } catch (error) {
      if (!(error instanceof ModelParseError)) throw error;
      return model.generateText(request, { signal, timeout });
    }
  }

  function begin(): { id: number; signal: AbortSignal } {
    controller.abort();
    controller = new AbortController();
    return { id: ++request, signal: controller.signal };
  }

  return {
    getState: state.getState,
    subscribe: state.subscribe,

    async open(card, retry = false) {
      const { id, signal } = begin();
      const current = () => id === request;
      const cached = retry ? undefined : stored().get(keyOf(card));
      if (cached) {
        state.setState({ card, status: 'ready', header: cached.header ?? null, deepDive: cached.deepDive, followUps: [] });
        return;
      }
      state.setState({ ...IDLE, card, status: 'loading' });
      const mode = explainMode(card.thai, card.romanization);
      const metadata = model
        .generateJson<unknown>({ ...settings, contents: userTurn(metadataPrompt(card, mode)), generationConfig: { ...settings.generationConfig, responseSchema: HEADER_SCHEMA } }, {
          label: 'flashcard insight metadata',
          signal,
          timeout: EXPLAIN_TIMEOUT,
        })
        .then(normalizeHeader, (error) => {
          if (current()) log.warn('Flashcard insight metadata generation failed:', error);
          return null;
        });
      try {
        const explanation = { ...settings, systemInstruction: systemInstruction(), contents: userTurn(explanationPrompt(card, mode)) };
        const deepDive = await streamed(explanation, signal, EXPLAIN_TIMEOUT, (text) => current() && state.update({ deepDive: text }));
        const header = await metadata;
        if (!current()) return;
        const result: DeepExplainResult = { mode, deepDive: deepDive.trim(), ...(header && { header }) };
        if (result.deepDive) stored().put(keyOf(card), result);
        state.update({ status: 'ready', header, deepDive: result.deepDive });
      } catch (error) {
        if (!current()) return;
        log.warn('Failed to load flashcard deep explain:', error);
        state.update({ status: 'error' });
      }
    },

    cancel() {
      begin();
      state.setState(IDLE);
    },

    canAskFollowUp() {
      const { status, followUps } = state.getState();
      return status === 'ready' && !followUps.some((f) => f.status === 'loading') && followUps.filter((f) => f.status === 'ready').length < FOLLOW_UP_LIMIT;
    },

    async askFollowUp(label, prompt, question) {
      if (!this.canAskFollowUp()) return;
      const followUp: FollowUp = { id: `follow-up-${now()}-${++followUpCounter}`, label, prompt, question, response: '', status: 'loading' };
      state.update({ followUps: [...state.getState().followUps, followUp] });
      await this.retryFollowUp(followUp.id);
    },

    async retryFollowUp(followUpId) {
      const { card, deepDive, followUps } = state.getState();
      const target = followUps.find((f) => f.id === followUpId);
      if (!card || !target || followUps.some((f) => f.status === 'loading' && f.id !== followUpId)) return;
      const id = request;
      const signal = controller.signal;
      const change = (patch: Partial<FollowUp>) => {
        if (id !== request) return;
        state.update({ followUps: state.getState().followUps.map((f) => (f.id === followUpId ? { ...f, ...patch } : f)) });
      };
      change({ status: 'loading', response: '', error: undefined });
      const earlier = followUps.filter((f) => f.status === 'ready' && f.id !== followUpId);
      // The explanation opens the first user turn; earlier answers follow as the conversation so far.
      const turns = [...earlier.flatMap((f) => [f.prompt, f.response]), target.prompt];
      const contents = turns.map((text, index) => ({
        role: index % 2 === 0 ? ('user' as const) : ('model' as const),
        parts: [{ text: index === 0 ? `${followUpContext(card, deepDive)}\n\n${text}` : text }],
      }));
      try {
        const response = await streamed({ ...settings, systemInstruction: systemInstruction(), contents }, signal, FOLLOW_UP_TIMEOUT, (text) => change({ response: text }));
        change({ status: 'ready', response: response.trim() });
      } catch (error) {
        if (id !== request) return;
        log.warn('Failed to load flashcard follow-up:', error);
        change({ status: 'error', error: strings().t('flashcardsCouldnTLoadThisFollowUp') });
      }
    },
  };
}

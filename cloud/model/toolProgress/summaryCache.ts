import type { Unsubscribe } from '../../contract';
import { parseSummary, type SummarizedTool, type ToolProgressSummary } from './summary';

export interface SummaryState {
  readonly summary: ToolProgressSummary | null;
  readonly loading: boolean;
  readonly error: Error | null;
}

/** The part of the device-local settings store the cache needs. */
export type SummaryStorage = Pick<Storage, 'getItem' | 'setItem'>;

const IDLE: SummaryState = { summary: null, loading: false, error: null };

export function summaryStorageKey(uid: string, tool: SummarizedTool): string {
  return `orvana:tool-progress:v1:${uid}:${tool}`;
}

/** Per learner and tool: the summary, loading and error, with the summary kept in local storage. */
export class SummaryCache {
  private readonly states = new Map<string, SummaryState>();
  private readonly listeners = new Map<string, Set<(state: SummaryState) => void>>();

  constructor(private readonly storage: SummaryStorage | null) {}

  get(uid: string, tool: SummarizedTool): SummaryState {
    const key = summaryStorageKey(uid, tool);
    const known = this.states.get(key);
    if (known) return known;
    const state: SummaryState = { ...IDLE, summary: this.load(key) };
    this.states.set(key, state);
    return state;
  }

  update(uid: string, tool: SummarizedTool, change: Partial<SummaryState>): void {
    const key = summaryStorageKey(uid, tool);
    const state = { ...this.get(uid, tool), ...change };
    this.states.set(key, state);
    if (change.summary) this.save(key, change.summary);
    for (const listener of this.listeners.get(key) ?? []) listener(state);
  }

  subscribe(uid: string, tool: SummarizedTool, listener: (state: SummaryState) => void): Unsubscribe {
    const key = summaryStorageKey(uid, tool);
    const set = this.listeners.get(key) ?? new Set();
    set.add(listener);
    this.listeners.set(key, set);
    return () => set.delete(listener);
  }

  private load(key: string): ToolProgressSummary | null {
    try {
      const text = this.storage?.getItem(key);
      return text ? parseSummary(JSON.parse(text)) : null;
    } catch {
      return null;
    }
  }

  private save(key: string, summary: ToolProgressSummary): void {
    try {
      this.storage?.setItem(key, JSON.stringify(summary));
    } catch (error) {
      console.warn('Failed to cache tool progress:', error);
    }
  }
}

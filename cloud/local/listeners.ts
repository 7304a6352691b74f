import type { SnapshotObserver } from '../contract';
import type { DocumentSnapshot, QuerySnapshot } from '../snapshots';

type AnySnapshot = DocumentSnapshot | QuerySnapshot;

export interface ListenerSource<T extends AnySnapshot> {
  /** Reads the current state; `dataKey` changes whenever the documents themselves change. */
  read(): Promise<{ snapshot: T; dataKey: string }>;
  /** True when a change to one of these document paths can change the result. */
  affectedBy(path: string): boolean;
}

/**
 * One live listener. Reads run one at a time; a change that arrives during a read triggers one
 * more read afterwards, so the last delivered snapshot always reflects the last change.
 */
export class LocalListener<T extends AnySnapshot> {
  private active = true;
  private running = false;
  private again = false;
  private last: { dataKey: string; metadataKey: string } | null = null;

  constructor(
    private readonly source: ListenerSource<T>,
    private readonly observer: SnapshotObserver<T>,
    private readonly includeMetadataChanges: boolean,
    private readonly onStop: () => void,
  ) {}

  affectedBy(paths: readonly string[] | null): boolean {
    return paths === null || paths.some((path) => this.source.affectedBy(path));
  }

  refresh(): void {
    if (!this.active) return;
    if (this.running) {
      this.again = true;
      return;
    }
    this.running = true;
    void this.loop();
  }

  stop(): void {
    if (!this.active) return;
    this.active = false;
    this.onStop();
  }

  private async loop(): Promise<void> {
    do {
      this.again = false;
      try {
        const { snapshot, dataKey } = await this.source.read();
        if (this.active) this.deliver(snapshot, dataKey);
      } catch (error) {
        if (this.active) {
          this.stop();
          this.observer.error?.(error instanceof Error ? error : new Error(String(error)));
        }
      }
    } while (this.again && this.active);
    this.running = false;
  }

  private deliver(snapshot: T, dataKey: string): void {
    const metadataKey = `${snapshot.metadata.fromCache}:${snapshot.metadata.hasPendingWrites}`;
    const previous = this.last;
    if (previous && previous.dataKey === dataKey && (previous.metadataKey === metadataKey || !this.includeMetadataChanges)) return;
    this.last = { dataKey, metadataKey };
    this.observer.next(snapshot);
  }
}

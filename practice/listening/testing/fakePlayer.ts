// An audio element for tests, where nothing can be heard: it plays, pauses, ends and fails on cue.
import type { AudioElement } from '../audioPlayback';

export class FakePlayer extends EventTarget implements AudioElement {
  src = '';
  currentTime = 0;
  playing = false;
  /** The next play() is refused with this. */
  refusal: Error | null = null;

  async play(): Promise<void> {
    if (this.refusal) throw this.refusal;
    this.playing = true;
  }

  pause(): void {
    this.playing = false;
  }

  removeAttribute(name: string): void {
    if (name === 'src') this.src = '';
  }

  load(): void {}

  /** The audio reached its end. */
  end(): void {
    this.playing = false;
    this.dispatchEvent(new Event('ended'));
  }

  /** The audio could not be decoded (the engine's error 4). */
  fail(): void {
    this.playing = false;
    this.dispatchEvent(new Event('error'));
  }
}

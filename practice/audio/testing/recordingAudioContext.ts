// An audio context for tests that plays nothing and records what was built and scheduled.

export type ParamEvent = readonly [method: string, value: number, time: number];

export class RecordedParam {
  readonly events: ParamEvent[] = [];
  value: number;

  constructor(initial: number) {
    this.value = initial;
  }

  setValueAtTime(value: number, time: number) {
    this.events.push(['set', value, time]);
    return this;
  }
  linearRampToValueAtTime(value: number, time: number) {
    this.events.push(['linear', value, time]);
    return this;
  }
  exponentialRampToValueAtTime(value: number, time: number) {
    if (value <= 0) throw new RangeError('An exponential ramp needs a positive target.');
    this.events.push(['exponential', value, time]);
    return this;
  }
}

export class RecordedNode {
  readonly connections: RecordedNode[] = [];
  type = '';
  startedAt: number | null = null;
  stoppedAt: number | null = null;
  buffer: unknown = null;
  onended: (() => void) | null = null;
  readonly frequency = new RecordedParam(440);
  readonly gain = new RecordedParam(1);
  readonly Q = new RecordedParam(1);

  constructor(readonly kind: string) {}

  connect(node: RecordedNode) {
    this.connections.push(node);
    return node;
  }
  start(time = 0) {
    this.startedAt = time;
  }
  stop(time = 0) {
    this.stoppedAt = time;
  }
}

export class RecordingAudioContext {
  readonly nodes: RecordedNode[] = [];
  readonly destination = new RecordedNode('destination');
  readonly sampleRate = 8000;
  readonly decoded: ArrayBuffer[] = [];
  state: AudioContextState = 'running';
  resumed = 0;

  constructor(public currentTime = 10) {}

  private node(kind: string): RecordedNode {
    const node = new RecordedNode(kind);
    this.nodes.push(node);
    return node;
  }

  createOscillator() {
    return this.node('oscillator');
  }
  createGain() {
    return this.node('gain');
  }
  createBiquadFilter() {
    return this.node('filter');
  }
  createBufferSource() {
    return this.node('bufferSource');
  }
  createBuffer(channels: number, length: number) {
    const data = Array.from({ length: channels }, () => new Float32Array(length));
    return { length, getChannelData: (channel: number) => data[channel]! };
  }
  async decodeAudioData(bytes: ArrayBuffer) {
    this.decoded.push(bytes);
    return { decodedFrom: bytes };
  }
  async resume() {
    this.resumed++;
    this.state = 'running';
  }

  of(kind: string): RecordedNode[] {
    return this.nodes.filter((node) => node.kind === kind);
  }

  /** Poses as the platform's context for code under test. */
  asAudioContext(): AudioContext {
    return this as unknown as AudioContext;
  }
}

// The interface sounds, synthesised on the spot from oscillators and noise; nothing is loaded.
import type { SharedAudioContext } from './audioContext';

export type VibrationPattern = number | readonly number[];

/** Where new sounds go and when "now" is on the context's clock. */
interface Graph {
  ctx: AudioContext;
  out: AudioNode;
  t: number;
}

/** Gains decay towards this (an exponential ramp cannot reach 0). */
const FLOOR = 0.01;

interface Tone {
  type: OscillatorType;
  frequency: number;
  /** Slides to this frequency by `end`. */
  slideTo?: number;
  start: number;
  end: number;
  /** Filter between the oscillator and its gain. */
  filter?: BiquadFilterNode;
}

/** One oscillator through its own gain to the output; the caller shapes the returned gain. */
function tone(g: Graph, { type, frequency, slideTo, start, end, filter }: Tone): AudioParam {
  const oscillator = g.ctx.createOscillator();
  oscillator.type = type;
  oscillator.frequency.setValueAtTime(frequency, start);
  if (slideTo !== undefined) oscillator.frequency.exponentialRampToValueAtTime(slideTo, end);
  const gain = g.ctx.createGain();
  if (filter) oscillator.connect(filter).connect(gain);
  else oscillator.connect(gain);
  gain.connect(g.out);
  oscillator.start(start);
  oscillator.stop(end);
  return gain.gain;
}

/** A tone that starts at its peak and decays. */
function decaying(g: Graph, spec: Omit<Tone, 'start' | 'end'> & { duration: number; peak: number; floor?: number }): void {
  const end = g.t + spec.duration;
  const gain = tone(g, { ...spec, start: g.t, end });
  gain.setValueAtTime(spec.peak, g.t);
  gain.exponentialRampToValueAtTime(spec.floor ?? FLOOR, end);
}

/**
 * Notes at given offsets, each `duration` long: the gain holds near silence from the effect's
 * start, jumps to the peak when the note begins and decays over the note.
 */
function notes(g: Graph, type: OscillatorType, list: ReadonlyArray<readonly [frequency: number, at: number]>, duration: number, peak: number): void {
  for (const [frequency, at] of list) {
    const start = g.t + at;
    const gain = tone(g, { type, frequency, start, end: start + duration });
    gain.setValueAtTime(FLOOR, g.t);
    gain.setValueAtTime(peak, start);
    gain.exponentialRampToValueAtTime(FLOOR, start + duration);
  }
}

/** Notes spaced evenly from the effect's start. */
function run(frequencies: readonly number[], step: number): Array<[number, number]> {
  return frequencies.map((frequency, index) => [frequency, index * step]);
}

function lowPass(g: Graph, frequency: number): BiquadFilterNode {
  const filter = g.ctx.createBiquadFilter();
  filter.type = 'lowpass';
  filter.frequency.setValueAtTime(frequency, g.t);
  return filter;
}

/** A buffer of white noise, or pink noise (Paul Kellet's economical filter). */
function noise(g: Graph, seconds: number, colour: 'white' | 'pink'): AudioBufferSourceNode {
  const length = Math.max(1, Math.round(g.ctx.sampleRate * seconds));
  const buffer = g.ctx.createBuffer(1, length, g.ctx.sampleRate);
  const data = buffer.getChannelData(0);
  let b0 = 0;
  let b1 = 0;
  let b2 = 0;
  for (let i = 0; i < length; i++) {
    const white = Math.random() * 2 - 1;
    if (colour === 'white') {
      data[i] = white;
      continue;
    }
    b0 = 0.99765 * b0 + white * 0.099046;
    b1 = 0.963 * b1 + white * 0.2965164;
    b2 = 0.57 * b2 + white * 1.0526913;
    data[i] = (b0 + b1 + b2 + white * 0.1848) * 0.2;
  }
  const source = g.ctx.createBufferSource();
  source.buffer = buffer;
  return source;
}

/** Noise through a filter and a gain to the output, for `seconds`; the caller shapes both. */
function noiseBurst(g: Graph, seconds: number, colour: 'white' | 'pink', filter: BiquadFilterNode): AudioParam {
  const source = noise(g, seconds, colour);
  const gain = g.ctx.createGain();
  source.connect(filter).connect(gain).connect(g.out);
  source.start(g.t);
  source.stop(g.t + seconds);
  return gain.gain;
}

const C_MAJOR = [523.25, 659.25, 783.99] as const;

const RECIPES = {
  right(g: Graph) {
    C_MAJOR.forEach((frequency, index) => {
      const start = g.t + index * 0.05;
      const end = start + 0.4;
      const gain = tone(g, { type: 'sine', frequency, start, end });
      gain.setValueAtTime(0, start);
      gain.linearRampToValueAtTime(0.2, start + 0.05);
      gain.exponentialRampToValueAtTime(0.001, end);
    });
  },
  wrong(g: Graph) {
    decaying(g, { type: 'sawtooth', frequency: 300, slideTo: 150, duration: 0.3, peak: 0.15, filter: lowPass(g, 1000) });
  },
  flip(g: Graph) {
    const filter = lowPass(g, 1200);
    filter.frequency.exponentialRampToValueAtTime(300, g.t + 0.1);
    const gain = noiseBurst(g, 0.1, 'white', filter);
    gain.setValueAtTime(0.08, g.t);
    gain.exponentialRampToValueAtTime(0.001, g.t + 0.08);
  },
  deal(g: Graph) {
    const filter = lowPass(g, 400);
    filter.frequency.exponentialRampToValueAtTime(1200, g.t + 0.15);
    filter.frequency.exponentialRampToValueAtTime(200, g.t + 0.25);
    const gain = noiseBurst(g, 0.25, 'pink', filter);
    gain.setValueAtTime(0, g.t);
    gain.linearRampToValueAtTime(0.08, g.t + 0.1);
    gain.linearRampToValueAtTime(0, g.t + 0.25);
  },
  star(g: Graph) {
    notes(g, 'sine', run([880, 1318.5, 1760], 0.05), 0.2, 0.15);
  },
  setComplete(g: Graph) {
    notes(g, 'sine', [...C_MAJOR.map((frequency) => [frequency, 0] as const), [1046.5, 0.15]], 0.5, 0.2);
  },
  streak(g: Graph) {
    notes(g, 'sine', run([523.25, 587.33, 659.25, 783.99, 1046.5], 0.08), 0.2, 0.25);
  },
  points(g: Graph) {
    decaying(g, { type: 'sine', frequency: 987.77, duration: 0.4, peak: 0.1 });
    decaying(g, { type: 'sine', frequency: 1975.5, duration: 0.3, peak: 0.05 });
  },
  tap(g: Graph) {
    decaying(g, { type: 'sine', frequency: 800, duration: 0.03, peak: 0.05 });
  },
  pop(g: Graph) {
    decaying(g, { type: 'sine', frequency: 400, slideTo: 600, duration: 0.1, peak: 0.08 });
  },
  tick(g: Graph) {
    const filter = g.ctx.createBiquadFilter();
    filter.type = 'bandpass';
    filter.frequency.setValueAtTime(2000, g.t);
    filter.Q.setValueAtTime(5, g.t);
    const gain = noiseBurst(g, 0.015, 'white', filter);
    gain.setValueAtTime(0.04, g.t);
    gain.exponentialRampToValueAtTime(0.001, g.t + 0.015);
  },
  click(g: Graph) {
    decaying(g, { type: 'sine', frequency: 1800, duration: 0.025, peak: 0.4 });
  },
  coin(g: Graph) {
    decaying(g, { type: 'triangle', frequency: 2000, slideTo: 1200, duration: 0.15, peak: 0.12 });
  },
  risingRun(g: Graph) {
    notes(g, 'sine', [0, 1, 2, 3, 4, 5].map((k) => [800 + 150 * k, 0.06 * k] as const), 0.15, 0.15);
  },
  fanfare(g: Graph) {
    const chords = [
      [523.25, 659.25, 783.99],
      [587.33, 739.99, 880],
      [659.25, 783.99, 987.77],
      [783.99, 987.77, 1174.7],
    ];
    notes(g, 'sine', chords.flatMap((chord, index) => chord.map((frequency) => [frequency, index * 0.2] as const)), 0.4, 0.2);
  },
  win(g: Graph) {
    notes(g, 'sine', run([...C_MAJOR, 1046.5], 0.08), 0.2, 0.2);
  },
  lose(g: Graph) {
    decaying(g, { type: 'triangle', frequency: 400, slideTo: 200, duration: 0.4, peak: 0.15 });
  },
} satisfies Record<string, (g: Graph) => void>;

type Recipe = keyof typeof RECIPES;

const VIBRATIONS: Partial<Record<Recipe, VibrationPattern>> = {
  right: [50, 50, 50],
  wrong: 300,
  points: 40,
  tap: 10,
  tick: 8,
  click: 5,
  coin: 30,
  risingRun: [30, 20, 30, 20, 30, 20, 60],
  fanfare: [100, 50, 100, 50, 100, 50, 200],
  win: [50, 30, 50, 30, 80],
  lose: 200,
};

/** One operation per effect; none of them ever throws. */
export interface SoundEffects {
  right(): void;
  wrong(): void;
  flip(): void;
  deal(): void;
  star(): void;
  setComplete(): void;
  streak(): void;
  points(): void;
  tap(): void;
  pop(): void;
  tick(): void;
  click(): void;
  coin(): void;
  risingRun(): void;
  fanfare(): void;
  winLose(win: boolean): void;
}

export interface SoundEffectsOptions {
  context: SharedAudioContext;
  isMuted: () => boolean;
  vibrate: (pattern: VibrationPattern) => void;
}

export function createSoundEffects({ context, isMuted, vibrate }: SoundEffectsOptions): SoundEffects {
  const play = (recipe: Recipe) => {
    if (isMuted()) return;
    try {
      const ctx = context.get();
      if (ctx) RECIPES[recipe]({ ctx, out: ctx.destination, t: ctx.currentTime });
      const pattern = VIBRATIONS[recipe];
      if (pattern !== undefined) vibrate(pattern);
    } catch (error) {
      console.error('Sound playback failed:', error);
    }
  };
  return {
    right: () => play('right'),
    wrong: () => play('wrong'),
    flip: () => play('flip'),
    deal: () => play('deal'),
    star: () => play('star'),
    setComplete: () => play('setComplete'),
    streak: () => play('streak'),
    points: () => play('points'),
    tap: () => play('tap'),
    pop: () => play('pop'),
    tick: () => play('tick'),
    click: () => play('click'),
    coin: () => play('coin'),
    risingRun: () => play('risingRun'),
    fanfare: () => play('fanfare'),
    winLose: (win) => play(win ? 'win' : 'lose'),
  };
}

/** Sends a vibration pattern where the platform can vibrate; elsewhere does nothing. */
export function vibrate(pattern: VibrationPattern = 20): void {
  try {
    const navigatorWithVibration = globalThis.navigator as (Navigator & { vibrate?: (pattern: VibratePattern) => boolean }) | undefined;
    navigatorWithVibration?.vibrate?.(typeof pattern === 'number' ? pattern : [...pattern]);
  } catch {
    // A platform that refuses a vibration has nothing to report.
  }
}

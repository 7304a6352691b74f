import { describe, expect, it, vi } from 'vitest';
import { createSettingsStore, memoryArea } from '../../base/settings/settingsStore';
import { createSharedAudioContext } from './audioContext';
import { createSoundEffects, type SoundEffects, type VibrationPattern } from './soundEffects';
import { createSoundSetting } from './soundSetting';
import { RecordingAudioContext, type RecordedNode } from './testing/recordingAudioContext';

function setup(options: { muted?: boolean; context?: RecordingAudioContext } = {}) {
  const ctx = options.context ?? new RecordingAudioContext(10);
  const create = vi.fn(() => ctx.asAudioContext());
  const area = memoryArea();
  const setting = createSoundSetting(createSettingsStore([() => area]));
  if (options.muted) setting.toggleSoundMuted();
  const vibrations: VibrationPattern[] = [];
  const sounds = createSoundEffects({
    context: createSharedAudioContext(create),
    isMuted: setting.isSoundMuted,
    vibrate: (pattern) => vibrations.push(pattern),
  });
  return { ctx, create, sounds, setting, vibrations };
}

/** The gain node an oscillator (or noise source) plays through, past any filter. */
function gainOf(node: RecordedNode): RecordedNode {
  let next = node.connections[0]!;
  while (next.kind !== 'gain') next = next.connections[0]!;
  return next;
}

const round = (value: number) => Math.round(value * 1e6) / 1e6;

describe('the right-answer effect', () => {
  it('plays three sine notes rising to 0.2 and decaying to 0.001, staggered by 50 ms', () => {
    const { ctx, sounds, vibrations } = setup();
    sounds.right();
    const oscillators = ctx.of('oscillator');
    expect(oscillators.map((o) => [o.type, o.frequency.events[0]![1], round(o.startedAt!), round(o.stoppedAt!)])).toEqual([
      ['sine', 523.25, 10, 10.4],
      ['sine', 659.25, 10.05, 10.45],
      ['sine', 783.99, 10.1, 10.5],
    ]);
    for (const oscillator of oscillators) {
      const start = oscillator.startedAt!;
      const gain = gainOf(oscillator);
      expect(gain.gain.events.map(([method, value, time]) => [method, value, round(time - start)])).toEqual([
        ['set', 0, 0],
        ['linear', 0.2, 0.05],
        ['exponential', 0.001, 0.4],
      ]);
      expect(gain.connections).toEqual([ctx.destination]);
    }
    expect(vibrations).toEqual([[50, 50, 50]]);
  });
});

describe('sound effects', () => {
  const effects: Array<[string, (sounds: SoundEffects) => void]> = [
    ['right', (s) => s.right()],
    ['wrong', (s) => s.wrong()],
    ['flip', (s) => s.flip()],
    ['deal', (s) => s.deal()],
    ['star', (s) => s.star()],
    ['setComplete', (s) => s.setComplete()],
    ['streak', (s) => s.streak()],
    ['points', (s) => s.points()],
    ['tap', (s) => s.tap()],
    ['pop', (s) => s.pop()],
    ['tick', (s) => s.tick()],
    ['click', (s) => s.click()],
    ['coin', (s) => s.coin()],
    ['risingRun', (s) => s.risingRun()],
    ['fanfare', (s) => s.fanfare()],
    ['win', (s) => s.winLose(true)],
    ['lose', (s) => s.winLose(false)],
  ];

  it.each(effects)('%s builds nothing while muted', (_, play) => {
    const { ctx, create, sounds, vibrations } = setup({ muted: true });
    play(sounds);
    expect(create).not.toHaveBeenCalled();
    expect(ctx.nodes).toEqual([]);
    expect(vibrations).toEqual([]);
  });

  it.each(effects)('%s schedules every sound from the current time and stops it', (_, play) => {
    const { ctx, sounds } = setup();
    play(sounds);
    const sources = ctx.nodes.filter((node) => node.kind === 'oscillator' || node.kind === 'bufferSource');
    expect(sources.length).toBeGreaterThan(0);
    for (const source of sources) {
      expect(source.startedAt).toBeGreaterThanOrEqual(10);
      expect(source.stoppedAt).toBeGreaterThan(source.startedAt!);
      expect(gainOf(source).connections).toEqual([ctx.destination]);
    }
  });

  it.each([
    ['fanfare', (s: SoundEffects) => s.fanfare(), [0, 0.2, 0.4, 0.6], 12],
    ['rising run', (s: SoundEffects) => s.risingRun(), [0, 0.06, 0.12, 0.18, 0.24, 0.3], 6],
    ['set complete', (s: SoundEffects) => s.setComplete(), [0, 0.15], 4],
    ['win', (s: SoundEffects) => s.winLose(true), [0, 0.08, 0.16, 0.24], 4],
  ])('%s starts its notes on time, each from near silence to its peak', (_, play, starts, count) => {
    const { ctx, sounds } = setup();
    play(sounds);
    const oscillators = ctx.of('oscillator');
    expect(oscillators).toHaveLength(count);
    expect([...new Set(oscillators.map((o) => round(o.startedAt! - 10)))]).toEqual(starts);
    for (const oscillator of oscillators) expect(gainOf(oscillator).gain.events[0]).toEqual(['set', 0.01, 10]);
  });

  it('slides the wrong-answer sawtooth down through a 1 kHz low-pass', () => {
    const { ctx, sounds, vibrations } = setup();
    sounds.wrong();
    const [oscillator] = ctx.of('oscillator');
    const [filter] = ctx.of('filter');
    expect(oscillator!.type).toBe('sawtooth');
    expect(oscillator!.frequency.events.map(([, value, time]) => [value, round(time - 10)])).toEqual([[300, 0], [150, 0.3]]);
    expect([filter!.type, filter!.frequency.events[0]![1]]).toEqual(['lowpass', 1000]);
    expect(vibrations).toEqual([300]);
  });

  it('logs a failing effect instead of throwing, and keeps one woken context', () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const ctx = new RecordingAudioContext();
    ctx.state = 'suspended';
    const { sounds, create } = setup({ context: ctx });
    sounds.tap();
    expect(ctx.resumed).toBe(1);
    ctx.createOscillator = () => {
      throw new Error('device lost');
    };
    expect(() => sounds.click()).not.toThrow();
    expect(error).toHaveBeenCalledWith('Sound playback failed:', expect.any(Error));
    expect(create).toHaveBeenCalledTimes(1);
  });

  it('logs a context that cannot be made', () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const context = createSharedAudioContext(() => {
      throw new Error('no audio device');
    });
    const sounds = createSoundEffects({ context, isMuted: () => false, vibrate: () => undefined });
    expect(() => sounds.points()).not.toThrow();
    expect(error).toHaveBeenCalledWith('Failed to create AudioContext:', expect.any(Error));
  });
});

describe('the mute setting', () => {
  it('stores the flag as text and tells listeners', () => {
    const area = memoryArea();
    const setting = createSoundSetting(createSettingsStore([() => area]));
    const listener = vi.fn();
    setting.subscribe(listener);
    expect(setting.isSoundMuted()).toBe(false);
    expect(setting.toggleSoundMuted()).toBe(true);
    expect(area.getItem('sound_muted')).toBe('true');
    expect(setting.toggleSoundMuted()).toBe(false);
    expect(area.getItem('sound_muted')).toBe('false');
    expect(listener).toHaveBeenCalledTimes(2);
  });

  it('ignores storage that cannot be written', () => {
    const setting = createSoundSetting(
      createSettingsStore([
        () => {
          throw new Error('storage disabled');
        },
      ]),
    );
    expect(setting.toggleSoundMuted()).toBe(true);
    expect(setting.isSoundMuted()).toBe(false);
  });
});

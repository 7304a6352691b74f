import { describe, expect, it, vi } from 'vitest';
import { createSharedAudioContext } from './audioContext';
import { createAudioFiles } from './audioFiles';
import { RecordingAudioContext } from './testing/recordingAudioContext';

function setup(statuses: Record<string, number> = {}) {
  const ctx = new RecordingAudioContext();
  const fetched: string[] = [];
  const fetch = vi.fn(async (address: string | URL | Request) => {
    fetched.push(String(address));
    const status = statuses[String(address)] ?? 200;
    return new Response(status === 200 ? new Uint8Array([1, 2, 3]) : null, { status });
  });
  const files = createAudioFiles({ context: createSharedAudioContext(() => ctx.asAudioContext()), fetch });
  return { ctx, files, fetched };
}

describe('audio files', () => {
  it('decodes each address once and plays from the cache', async () => {
    const { ctx, files, fetched } = setup();
    await files.preloadAudioFiles(['/a.mp3', '/b.mp3', '/a.mp3']);
    await files.preloadAudioFiles(['/a.mp3']);
    await files.playAudioFile('/b.mp3');
    expect(fetched).toEqual(['/a.mp3', '/b.mp3']);
    expect(ctx.decoded).toHaveLength(2);
    const [source] = ctx.of('bufferSource');
    expect(source!.startedAt).toBe(0);
    expect(source!.connections).toEqual([ctx.destination]);
  });

  it('logs a failed preload with its status', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const { files } = setup({ '/gone.mp3': 404 });
    await files.preloadAudioFiles(['/gone.mp3']);
    expect(warn).toHaveBeenCalledWith('Failed to preload audio: /gone.mp3 (404)');
  });

  it('plays one file at a time, and only the latest asked for', async () => {
    const { ctx, files } = setup();
    await files.playAudioFile('/one.mp3');
    const [first] = ctx.of('bufferSource');
    await Promise.all([files.playAudioFile('/two.mp3'), files.playAudioFile('/three.mp3')]);
    expect(first!.stoppedAt).not.toBeNull();
    const started = ctx.of('bufferSource').filter((source) => source.startedAt !== null);
    expect(started).toHaveLength(2);
    expect((started[1]!.buffer as { decodedFrom: ArrayBuffer }).decodedFrom).toBe(ctx.decoded[2]);
  });

  it('logs a failed download instead of raising it', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { files } = setup({ '/broken.mp3': 500 });
    await expect(files.playAudioFile('/broken.mp3')).resolves.toBeUndefined();
    expect(error).toHaveBeenCalledWith('Audio file playback failed:', expect.objectContaining({ message: 'Failed to fetch audio: 500' }));
  });
});

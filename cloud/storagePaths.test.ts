import { describe, expect, it } from 'vitest';
import { downloadUrl, storagePathFromUrl } from './storagePaths';

describe('storage addresses', () => {
  it('reads back the path of a download address, whatever it contains', () => {
    for (const path of ['profile-photos/u1/avatar.jpg', 'tiktoks/u1/1700000000000_คลิป 1.mp4', 'a/b?c#d%e']) {
      expect(storagePathFromUrl(downloadUrl('https://firebasestorage.googleapis.com', 'my-bucket', path))).toBe(path);
    }
  });

  it.each([
    ['gs://bucket/profile-photos/u1/avatar.png', 'profile-photos/u1/avatar.png'],
    ['https://firebasestorage.googleapis.com/v0/b/b/o/audio%2Fx.opus?alt=media&token=t', 'audio/x.opus'],
    ['https://example.org/avatar.png', null],
    ['https://host/o/?alt=media', null],
    ['https://host/o/%E0%A4%A?alt=media', null],
  ])('%s → %s', (url, path) => {
    expect(storagePathFromUrl(url)).toBe(path);
  });
});

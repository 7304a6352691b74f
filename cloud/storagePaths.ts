/** The download address of a stored file, in the storage service's own form. */
export function downloadUrl(origin: string, bucket: string, path: string): string {
  return `${origin}/v0/b/${encodeURIComponent(bucket)}/o/${encodeURIComponent(path)}?alt=media`;
}

/**
 * The storage path inside a "gs://bucket/path" address or a download address
 * ("…/o/<encoded path>?…"); null for anything else.
 */
export function storagePathFromUrl(url: string): string | null {
  if (typeof url !== 'string') return null;
  const gs = /^gs:\/\/[^/]+\/(.+)$/.exec(url);
  if (gs) return gs[1];
  const marker = url.indexOf('/o/');
  if (marker < 0) return null;
  const encoded = url.slice(marker + 3).split(/[?#]/)[0];
  if (encoded === '') return null;
  try {
    return decodeURIComponent(encoded);
  } catch {
    return null;
  }
}

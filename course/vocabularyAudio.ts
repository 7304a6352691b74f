// Word audio: one recording per Thai text, stored under a name derived from its code points.
import { BUILD_CONFIG } from '../base/config/buildConfig';
import { downloadUrl } from '../cloud';

const STORAGE_DOWNLOAD_ORIGIN = 'https://firebasestorage.googleapis.com';
const CONFIGURED_BUCKET = BUILD_CONFIG.storageBucket ?? BUILD_CONFIG.firebase?.storageBucket ?? '';

/** "vocab-" and the text's code points in hexadecimal: กา → "vocab-e01-e32". */
export function vocabularyAudioId(text: string): string {
  const normalized = text.trim().normalize('NFC').replace(/\s+/g, ' ');
  if (normalized === '') throw new Error('Cannot build vocabulary audio id for empty text.');
  return `vocab-${Array.from(normalized, (char) => char.codePointAt(0)!.toString(16)).join('-')}`;
}

/** The public address of the text's recording; empty when no storage bucket is configured. */
export function vocabularyAudioUrl(text: string, bucket: string = CONFIGURED_BUCKET): string {
  const path = `audio/vocabulary/words/${vocabularyAudioId(text)}.opus`;
  return bucket ? downloadUrl(STORAGE_DOWNLOAD_ORIGIN, bucket, path) : '';
}

import { userProfileKey } from '../../base/settings/keys';
import type { SettingsStore } from '../../base/settings/settingsStore';
import type { LearnerDocument } from '../../learner';

const CACHE_VERSION = 1;

interface CachedProfile {
  version: number;
  uid: string;
  savedAt: string;
  profile: LearnerDocument;
}

/** The device's copy of a learner's profile, so the app opens offline. */
export interface ProfileCache {
  /** The copy for this learner; null when absent, of another version, or of another learner. */
  read(uid: string): LearnerDocument | null;
  write(uid: string, profile: LearnerDocument): void;
  remove(uid: string): void;
}

export function createProfileCache(settings: SettingsStore, now: () => Date = () => new Date()): ProfileCache {
  return {
    read(uid) {
      const cached = settings.getJson<Partial<CachedProfile>>(userProfileKey(uid));
      if (!cached || cached.version !== CACHE_VERSION || cached.uid !== uid) return null;
      const profile = cached.profile;
      return typeof profile === 'object' && profile !== null && profile.uid === uid ? profile : null;
    },
    write(uid, profile) {
      if (profile.uid !== uid) return;
      const record: CachedProfile = { version: CACHE_VERSION, uid, savedAt: now().toISOString(), profile };
      settings.setJson(userProfileKey(uid), record);
    },
    remove(uid) {
      settings.remove(userProfileKey(uid));
    },
  };
}

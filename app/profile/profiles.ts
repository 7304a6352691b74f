// The application's profile service, on the app's cloud and this device's settings.
import { getCloud } from '../../cloud';
import { isDesktopShell } from '../../utils/desktopShell';
import { connectivity } from '../../base/shell/connectivity';
import { settings } from '../../base/settings/settingsStore';
import { createUserProfileService, type DeviceInfo, type UserProfileService } from './userProfileService';

function operatingSystem(userAgent: string): string | undefined {
  if (/Windows/.test(userAgent)) return 'windows';
  if (/Mac OS X|Macintosh/.test(userAgent)) return 'macos';
  if (/Linux/.test(userAgent)) return 'linux';
  return undefined;
}

function deviceInfo(): DeviceInfo {
  const userAgent = navigator.userAgent;
  return {
    platform: isDesktopShell() ? 'desktop' : 'web',
    operatingSystem: operatingSystem(userAgent),
    webViewVersion: /AppleWebKit\/([\d.]+)/.exec(userAgent)?.[1],
    appLanguage: document.documentElement.dataset.appLanguage ?? 'en',
  };
}

/** Saves a file through the page's download path (the desktop host puts it in Downloads). */
export function offerDownload(fileName: string, contents: Blob): void {
  const url = URL.createObjectURL(contents);
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  // The download has taken its copy by the time the click returns; the delay only spares slow engines.
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

let service: UserProfileService | null = null;

export function userProfileService(): UserProfileService {
  service ??= createUserProfileService({
    cloud: getCloud,
    settings,
    isOnline: () => connectivity().isOnline(),
    deviceInfo,
    offerDownload,
  });
  return service;
}

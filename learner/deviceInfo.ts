import { isDesktopShell } from '../utils/desktopShell';
import type { DeviceInfo } from './profileService';

function operatingSystem(userAgent: string): string | undefined {
  if (/Windows/.test(userAgent)) return 'windows';
  if (/Mac OS X|Macintosh/.test(userAgent)) return 'macos';
  if (/Linux/.test(userAgent)) return 'linux';
  return undefined;
}

/** What a new learner document records about the device it was created on. */
export function browserDeviceInfo(): DeviceInfo {
  const userAgent = navigator.userAgent;
  return {
    platform: isDesktopShell() ? 'desktop' : 'web',
    operatingSystem: operatingSystem(userAgent),
    webViewVersion: /AppleWebKit\/([\d.]+)/.exec(userAgent)?.[1],
    appLanguage: document.documentElement.dataset.appLanguage ?? 'en',
  };
}

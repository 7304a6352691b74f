export type { BuildConfig, FirebaseWebConfig } from './buildConfigTypes';
import type { BuildConfig } from './buildConfigTypes';

/** The build-time settings from orvana.config.json; every value may be absent. */
export const BUILD_CONFIG: Readonly<BuildConfig> = __ORVANA_CONFIG__;

/** The app's version, as package.json gives it (the host reports the same). */
export const APP_VERSION: string = __ORVANA_VERSION__;

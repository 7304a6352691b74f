export type { BuildConfig, FirebaseWebConfig } from './buildConfigTypes';
import type { BuildConfig } from './buildConfigTypes';

/** The build-time settings from orvana.config.json; every value may be absent. */
export const BUILD_CONFIG: Readonly<BuildConfig> = __ORVANA_CONFIG__;

import type { BuildConfig } from './buildConfigTypes';

// Replaced at build time with the checked contents of orvana.config.json (see vite.config.ts).
declare const __ORVANA_CONFIG__: BuildConfig;

export type { BuildConfig, FirebaseWebConfig } from './buildConfigTypes';

export const BUILD_CONFIG: Readonly<BuildConfig> = __ORVANA_CONFIG__;

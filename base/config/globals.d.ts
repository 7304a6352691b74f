// Constants the bundler replaces at build time (vite.config.ts, vitest.config.ts).

/** The checked contents of orvana.config.json. */
declare const __ORVANA_CONFIG__: import('./buildConfigTypes').BuildConfig;

/** True when orvana.config.json configures a Firebase project; a literal, so unused back ends drop out of the bundle. */
declare const __ORVANA_FIREBASE__: boolean;

/** The app's version, from package.json. */
declare const __ORVANA_VERSION__: string;

import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { loadBuildConfig } from './base/config/loadBuildConfig';
import { inlinePrePaint } from './app/boot/prePaintPlugin';

const generated = fileURLToPath(new URL('./build/generated', import.meta.url));
const { version } = JSON.parse(readFileSync(new URL('./package.json', import.meta.url), 'utf8')) as { version: string };
const buildConfig = loadBuildConfig(fileURLToPath(new URL('./orvana.config.json', import.meta.url)));

// The page is served from the host's content table, so every asset path is absolute
// and nothing depends on a dev server at run time.
export default defineConfig({
  plugins: [react(), inlinePrePaint(fileURLToPath(new URL('./app/boot/prePaint.ts', import.meta.url)))],
  define: {
    __ORVANA_CONFIG__: JSON.stringify(buildConfig),
    __ORVANA_FIREBASE__: JSON.stringify(buildConfig.firebase !== undefined),
    __ORVANA_VERSION__: JSON.stringify(version),
  },
  publicDir: 'assets',
  resolve: { alias: { '@generated': generated } },
  worker: { format: 'es' },
  build: {
    outDir: 'build/web',
    emptyOutDir: true,
    target: 'es2022',
    assetsInlineLimit: 0,
    rollupOptions: {
      input: {
        index: fileURLToPath(new URL('./index.html', import.meta.url)),
        // The browser sign-in page; the published copy is the one the desktop app opens.
        'desktop-sign-in': fileURLToPath(new URL('./desktop-sign-in.html', import.meta.url)),
        // Its own entry, so the start page can preload it by a fixed name.
        'onboarding-entry': fileURLToPath(new URL('./app/onboarding/onboardingEntry.tsx', import.meta.url)),
      },
      output: {
        entryFileNames: (chunk) => (chunk.name === 'onboarding-entry' ? 'onboarding-entry.js' : 'assets/[name]-[hash].js'),
      },
    },
  },
});

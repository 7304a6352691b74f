import { defineConfig } from 'vitest/config';
import { fileURLToPath } from 'node:url';

export default defineConfig({
  define: { __ORVANA_CONFIG__: '{}', __ORVANA_FIREBASE__: 'false', __ORVANA_VERSION__: '"0.0.0"' },
  resolve: { alias: { '@generated': fileURLToPath(new URL('./build/generated', import.meta.url)) } },
  test: {
    include: ['{base,learner,app,utils,content,course,planning,vocabulary,practice,stories,assistant,community,cloud}/**/*.test.{ts,tsx}'],
    environment: 'node',
    restoreMocks: true,
  },
});

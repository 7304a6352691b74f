import { defineConfig } from 'vitest/config';

// One real app at a time: the machine has two cores and each app is a full web engine.
export default defineConfig({
  test: {
    include: ['tests/e2e/**/*.e2e.test.ts'],
    environment: 'node',
    fileParallelism: false,
    testTimeout: 60_000,
    hookTimeout: 60_000,
  },
});

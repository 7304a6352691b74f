// The import-boundary check `make test` runs: base ← cloud ← learner ← features ← frame ← entry points.
const FEATURES = '(course|planning|vocabulary|practice|stories|assistant|community|content)';
const SUBSYSTEMS = `(base|utils|cloud|learner|${FEATURES.slice(1, -1)})`;
// Folders with an index.ts: others reach them through it, or, from tests, their testing/ helpers.
const DOORS = '(cloud|content|learner|assistant|community/points|course/flashcards|course/progress|planning/ability|planning/plan|practice/audio|practice/listening|utils/desktopShell|vocabulary/dictionary|vocabulary/personal|vocabulary/review|vocabulary/search|vocabulary/thaiDisplay)';

module.exports = {
  forbidden: [
    {
      name: 'no-subsystem-imports-the-frame',
      comment: 'app/ is the frame: the layers below never import it.',
      severity: 'error',
      from: { path: `^${SUBSYSTEMS}/` },
      to: { path: '^app/' },
    },
    {
      name: 'only-entry-points-import-the-frame',
      comment: 'Outside the frame, only the build (which names the page entry points) imports it.',
      severity: 'error',
      from: { pathNot: ['^app/', '^vite\\.config\\.ts$'] },
      to: { path: '^app/' },
    },
    {
      name: 'views-use-only-the-cloud-index',
      comment: 'Screens and components never reach past cloud/index.ts.',
      severity: 'error',
      from: { path: '\\.tsx$', pathNot: ['^cloud/', '\\.test\\.tsx$'] },
      to: { path: '^cloud/', pathNot: '^cloud/index\\.ts$' },
    },
    {
      name: 'base-imports-only-base',
      comment: 'base/ is what every layer may import, so it imports no layer but the host protocol beside it.',
      severity: 'error',
      from: { path: '^base/', pathNot: '\\.test\\.tsx?$' },
      to: { path: `^(app|${SUBSYSTEMS.slice(1, -1).replace('base|', '')})/`, pathNot: '^utils/desktopShell/' },
    },
    {
      name: 'cloud-below-the-learner',
      comment: 'The cloud contract knows nothing of the learner or the features.',
      severity: 'error',
      from: { path: '^cloud/' },
      to: { path: `^(learner|${FEATURES.slice(1, -1)})/` },
    },
    {
      name: 'learner-below-the-features',
      comment: 'The learner document and session are used by the features, never the reverse.',
      severity: 'error',
      from: { path: '^learner/' },
      to: { path: `^${FEATURES}/` },
    },
    {
      name: 'enter-folders-through-their-index',
      comment: 'A folder with an index.ts is entered through it; the conformance suite is a door of its own, and benchmarks measure the insides.',
      severity: 'error',
      from: { path: '^([^/]+)/', pathNot: '^bench/' },
      to: { path: `^${DOORS}/`, pathNot: ['^$1/', `^${DOORS}/index\\.ts$`, '^cloud/conformance/index\\.ts$', '/testing/'] },
    },
    {
      name: 'testing-helpers-only-in-tests',
      comment: 'testing/ folders hold helpers for tests, never for the app.',
      severity: 'error',
      from: { pathNot: ['\\.test\\.tsx?$', '/testing/', '^tests/', '^bench/'] },
      to: { path: '/testing/' },
    },
  ],
  options: {
    tsConfig: { fileName: 'tsconfig.json' },
    // Type-only imports count too: the layers hold for types as well.
    tsPreCompilationDeps: true,
    doNotFollow: { path: 'node_modules' },
    exclude: { path: '^(node_modules|build)/' },
  },
};

// `make bench`: each figure as a ratio against its floor, measured in the same run.
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { runnerImport } from 'vite';

const root = resolve(import.meta.dirname, '..');
const native = resolve(root, 'build/native');
const web = resolve(root, 'build/web');
const runs = Number(process.env.BENCH_RUNS ?? 7);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, share) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(share * values.length))];
// Modules that import the app's own code need its generated modules and build-time constants.
const APP_MODULES = {
  configFile: false,
  logLevel: 'silent',
  resolve: { alias: { '@generated': resolve(root, 'build/generated') } },
  define: { __ORVANA_CONFIG__: '{}', __ORVANA_FIREBASE__: 'false' },
};
const report = (name, value, floor, unit, budget) => {
  const ratio = value / floor;
  const verdict = budget === undefined ? '' : ratio <= budget ? `  (budget ≤ ${budget}×: met)` : `  (budget ≤ ${budget}×: MISSED)`;
  console.log(`${name}: ${value.toFixed(1)} ${unit} vs floor ${floor.toFixed(1)} ${unit} = ${ratio.toFixed(2)}×${verdict}`);
};

function startDisplay() {
  const number = 100 + Math.floor(Math.random() * 800);
  const server = spawn('Xvfb', [`:${number}`, '-screen', '0', '1600x1000x24', '-nolisten', 'tcp'], { stdio: 'ignore' });
  const deadline = Date.now() + 10000;
  while (!existsSync(`/tmp/.X11-unix/X${number}`) && Date.now() < deadline) spawnSync('sleep', ['0.05']);
  return { name: `:${number}`, stop: () => server.kill() };
}

function firstPaintMs(command, args, display) {
  const home = spawnSync('mktemp', ['-d']).stdout.toString().trim();
  const result = spawnSync(command, args, {
    env: { ...process.env, DISPLAY: display, HOME: home, XDG_DATA_HOME: `${home}/data`, XDG_CACHE_HOME: `${home}/cache` },
    timeout: 60000,
  });
  spawnSync('rm', ['-rf', home]);
  const match = /first-paint-ms ([\d.]+)/.exec(result.stdout.toString());
  if (!match) throw new Error(`${command} did not report a first paint: ${result.stderr}`);
  return Number(match[1]);
}

function benchFirstPaint() {
  const display = startDisplay();
  try {
    const host = [];
    const floor = [];
    for (let i = 0; i < runs; i++) {
      host.push(firstPaintMs(resolve(native, 'orvana'), ['--measure-startup'], display.name));
      floor.push(firstPaintMs(resolve(native, 'bench/first_paint_floor'), [web], display.name));
    }
    report('cold start to first paint (median)', median(host), median(floor), 'ms', 1.2);
  } finally {
    display.stop();
  }
}

function benchContentTable() {
  const out = spawnSync(resolve(native, 'bench/content_table_bench'), [web]).stdout.toString();
  const figure = (name) => Number(new RegExp(`${name} ([\\d.]+)`).exec(out)?.[1]);
  // Throughput: higher is better, so the floor over the value reads as "times slower than disk".
  const table = figure('content-table-mb-per-s');
  const disk = figure('disk-read-mb-per-s');
  console.log(
    `content table decompress-and-serve: ${table.toFixed(0)} MB/s vs disk read ${disk.toFixed(0)} MB/s = ${(disk / table).toFixed(2)}× the time`,
  );
}

// The course database as the page uses it (content worker, SQLite WASM, pool in IndexedDB),
// against the same file and statement through the native SQLite C API.
async function benchContentQueries() {
  const locale = 'en';
  const databases = resolve(web, 'assets/databases');
  const name = readdirSync(databases).find((candidate) => candidate.startsWith(`ov-curriculum-${locale}-`));
  if (!name) throw new Error(`No ${locale} course database in ${databases}: build the app first`);
  const file = resolve(databases, name);
  const floorProgram = resolve(native, 'bench/content_query_bench');
  const lessonId = /lesson-id (\S+)/.exec(spawnSync(floorProgram, [file, 'largest']).stdout.toString())?.[1];
  if (!lessonId) throw new Error(`content_query_bench found no lesson in ${file}`);
  // The worker's clock ticks in whole milliseconds, so a batch must last tens of them.
  const batches = 15;
  const batchSize = 1000;

  const floor = { firstOpenMs: [], queryUs: [] };
  for (let i = 0; i < runs; i++) {
    const out = spawnSync(floorProgram, [file, lessonId, String(batches), String(batchSize)]).stdout.toString();
    floor.firstOpenMs.push(Number(/first-open-ms ([\d.]+)/.exec(out)?.[1]));
    floor.queryUs.push(Number(/query-us ([\d.]+)/.exec(out)?.[1]));
  }
  const { module } = await runnerImport(resolve(root, 'bench/contentQueryPage.ts'), { configFile: false, logLevel: 'silent' });
  const page = await module.measureContentPage({ locale, secondLocale: 'fr', lessonId, runs, batches, batchSize });

  const nativeOpen = median(floor.firstOpenMs);
  const nativeQuery = median(floor.queryUs);
  report(
    `the first lesson payload query after a start, warm-up done, against a later one (medians of ${page.firstLessonMs.length} and ${page.laterLessonMs.length})`,
    median(page.firstLessonMs),
    median(page.laterLessonMs),
    'ms',
    1.5,
  );
  const timeline = (label, runsOf) =>
    console.log(
      `  content warm-up, ${label} (median): first screen at ${median(runsOf.map((t) => t.firstScreenMs)).toFixed(0)} ms, warm-up from ${median(runsOf.map((t) => t.startedMs)).toFixed(0)} ms to ${median(runsOf.map((t) => t.doneMs)).toFixed(0)} ms after the page's start`,
    );
  timeline('fresh profile, dictionary search database built', page.warmUp);
  timeline('later start, from the pool', page.pooledWarmUp);
  report('first course database open, fresh profile: read, SHA-256, pool import, validation (median)', median(page.openMs), nativeOpen, 'ms');
  report('  the same on a later start, from the pool (median)', median(page.pooledOpenMs), nativeOpen, 'ms');
  report(`lesson payload query in the worker, lesson ${lessonId} (median of ${batches} batches of ${batchSize})`, median(page.workerQueryUs), nativeQuery, 'µs');
  report('  the same from the page, requests posted together (median)', median(page.pipelinedUs), nativeQuery, 'µs');
  report('  the same from the page, each awaited before the next: round trip (median)', median(page.roundTripUs), nativeQuery, 'µs');
  const kb = (bytes) => (bytes / 1024).toFixed(0);
  const pooled = page.poolFiles.reduce((sum, pooledFile) => sum + pooledFile.bytes, 0);
  console.log(
    `content pool after the run: ${page.poolFiles.length} file(s), ${kb(pooled)} KB of course databases; the web view's IndexedDB on disk: ${kb(page.indexedDbDiskBytes)} KB`,
  );
}

// Dictionary search: the native floor runs the page's search statements for 200 mixed queries on
// the full dictionary database; the worker runs the very same statements on the search database
// it built from the rows (build/bench/dictionary-queries.json carries the queries across).
async function benchDictionarySearch() {
  const content = resolve(root, 'build/content');
  const name = readdirSync(content).find((candidate) => /^ov-dictionary-en-[0-9a-f]{16}SQLite\.db$/.test(candidate));
  if (!name) throw new Error(`No dictionary database in ${content}: build the app first`);
  const database = resolve(content, name);
  const program = resolve(native, 'bench/dictionary_search_bench');
  const queriesFile = resolve(root, 'build/bench/dictionary-queries.json');
  mkdirSync(resolve(queriesFile, '..'), { recursive: true });
  const generated = spawnSync(program, ['queries', database, '200']);
  if (generated.status !== 0) throw new Error(`dictionary_search_bench failed: ${generated.stderr}`);
  writeFileSync(queriesFile, generated.stdout);
  const queries = JSON.parse(generated.stdout.toString());
  if (queries.length === 0) {
    console.log('dictionary search: the dictionary has no entries yet, so there is nothing to measure');
    return;
  }
  const run = spawnSync(program, ['run', database, queriesFile, String(runs)]);
  if (run.status !== 0) throw new Error(`dictionary_search_bench failed: ${run.stderr}`);
  const out = run.stdout.toString();
  const figure = (label) => Number(new RegExp(`${label} ([\\d.]+)`).exec(out)?.[1]);
  const floor = { p50: figure('p50-ms'), p95: figure('p95-ms') };

  const { module: work } = await runnerImport(resolve(root, 'bench/dictionaryWork.ts'), APP_MODULES);
  const { module: page } = await runnerImport(resolve(root, 'bench/dictionarySearchPage.ts'), APP_MODULES);
  const figures = await page.measureDictionaryPage({ ...work.dictionaryWork(queries), runs: Math.min(runs, 3), rounds: runs });
  const budget = (ms) => (ms <= 30 ? '(budget ≤ 30 ms: met)' : '(budget ≤ 30 ms: MISSED)');
  const p95 = percentile(figures.workerMs, 0.95);
  console.log(`dictionary search, ${queries.length} mixed queries, their statements in the content worker against native SQLite on the full database:`);
  report('  p50', percentile(figures.workerMs, 0.5), floor.p50, 'ms');
  report('  p95', p95, floor.p95, 'ms');
  console.log(`  p95 in the worker ${p95.toFixed(1)} ms ${budget(p95)}`);
  const pageP95 = percentile(figures.pageMs, 0.95);
  console.log(
    `  the whole search from the page (searchDictionary: statements, round trips, scoring): p50 ${percentile(figures.pageMs, 0.5).toFixed(1)} ms, p95 ${pageP95.toFixed(1)} ms ${budget(pageP95)}`,
  );

  const rowsFile = resolve(content, readdirSync(content).find((candidate) => /^ov-dictionary-search-en-[0-9a-f]{16}\.json$/.test(candidate)));
  const fullSize = 34361;
  const build = await work.measureSearchDatabaseBuild(rowsFile, fullSize, runs);
  const firstUse = median(figures.firstUseMs);
  const scale = median(build.scaledMs) / median(build.shippedMs);
  console.log(
    `search database built on first use, fresh profile (worker start, rows, build, pool import; median): ${firstUse.toFixed(0)} ms for ${build.rows} rows (budget ≤ 2000 ms: ${firstUse <= 2000 ? 'met' : 'MISSED'}); from the pool on a later start: ${median(figures.pooledFirstUseMs).toFixed(0)} ms`,
  );
  console.log(
    `  the build alone in Node on the same SQLite WASM: ${median(build.shippedMs).toFixed(0)} ms for ${build.rows} rows, ${median(build.scaledMs).toFixed(0)} ms for ${fullSize} = ${scale.toFixed(2)}× for ${(fullSize / build.rows).toFixed(2)}× the rows; the first use at ${fullSize} rows would take about ${(firstUse * scale).toFixed(0)} ms`,
  );
}

// Offline romanization on the course's own Thai: how much of it the dictionary romanizes, and how
// well that agrees with the lessons' own romanization where they give one.
async function benchRomanizationCoverage() {
  const { module } = await runnerImport(resolve(root, 'bench/romanizationCoverage.ts'), APP_MODULES);
  const f = await module.measureRomanizationCoverage();
  const share = (part, whole) => `${((100 * part) / whole).toFixed(1)}%`;
  console.log(
    `offline romanization of the course's Thai (${f.texts} texts): ${share(f.romanizedWords, f.thaiWords)} of ${f.thaiWords} Thai words romanized, ${share(f.romanizedLetters, f.thaiLetters)} of the Thai letters`,
  );
  console.log(
    `  agreement with the lessons' own romanization on ${f.pairedSentences} sentences: ${share(f.agreeingSyllables, f.syllables)} of ${f.syllables} syllables (${share(f.agreeingWithoutTones, f.syllables)} ignoring tones); ${f.identicalSentences} of ${f.fullSentences} fully romanized sentences identical`,
  );
  console.log(`  words most often left in Thai: ${f.commonUnknown.map(([word, count]) => `${word} ${count}`).join(', ')}`);
}

// The local cloud back end in Node on fake-indexeddb, 10 000 documents, each operation beside the
// same work done on IndexedDB directly; medians of the Vitest benchmark. The fake's index costs
// are not the web view's: the budgets apply to the figures from the real window.
function benchCloudLocal() {
  const out = resolve(root, 'build/bench/cloud-local.json');
  mkdirSync(resolve(out, '..'), { recursive: true });
  const run = spawnSync('npx', ['vitest', 'bench', '--run', 'bench/cloud-local.bench.ts', '--outputJson', out], { cwd: root });
  if (run.status !== 0) throw new Error(`The cloud benchmark failed: ${run.stderr}`);
  const groups = JSON.parse(readFileSync(out, 'utf8')).files.flatMap((file) => file.groups);
  for (const group of groups) {
    const title = group.fullName.split(' > ').at(-1);
    const floor = group.benchmarks.find((entry) => entry.name.startsWith('floor: '));
    for (const entry of group.benchmarks.filter((candidate) => candidate !== floor)) {
      const name = `cloud local store in Node, ${title}: ${entry.name.replace(/^local store /, '')}`;
      if (floor) report(`${name} against ${floor.name.slice('floor: '.length)} (median)`, entry.median * 1000, floor.median * 1000, 'µs');
      else console.log(`${name} (median): ${(entry.median * 1000).toFixed(1)} µs, no floor`);
    }
  }
}

// The local store in the real window, on the web view's IndexedDB, beside raw IndexedDB in the same page.
async function benchCloudLocalWindow() {
  const { module } = await runnerImport(resolve(root, 'bench/cloudLocalPage.ts'), { configFile: false, logLevel: 'silent' });
  const figures = await module.measureCloudPage({ rounds: runs, count: 200 });
  const medians = (rounds) => [median(rounds.map((round) => round.store)), median(rounds.map((round) => round.floor))];
  report('cloud local store in the window, setDoc against a raw IndexedDB put (median of rounds)', ...medians(figures.write), 'µs', 3);
  report('  the first 20 of 10 000 by level (level >= 6, limit 20) against a raw index cursor reading 20', ...medians(figures.range), 'µs', 3);
  report("  an owner's 10 words by time (uid ==, orderBy createdAt) against a raw compound index getAll", ...medians(figures.owner), 'µs');
}

// The home screen with 50 lessons of progress: ready after sign-in, warm and cold, and the
// resident memory of the host process against its fixed budget.
async function benchHomeScreen() {
  const { module } = await runnerImport(resolve(root, 'bench/homeScreen.ts'), { configFile: false, logLevel: 'silent' });
  const figures = await module.measureHomeScreen(Math.min(runs, 5));
  console.log(
    `home ready after sign-in in a running page (warm, median): ${median(figures.warmReadyMs).toFixed(0)} ms, no floor; the sign-in before it (local password check): ${median(figures.signInMs).toFixed(0)} ms`,
  );
  report('home ready on a fresh start of a signed-in learner (cold, median) against the same starts\' first contentful paint', median(figures.coldReadyMs), median(figures.coldFirstPaintMs), 'ms');
  const mb = (kb) => kb / 1024;
  const budget = 200;
  const verdict = mb(figures.hostRssKb) <= budget ? 'met' : 'MISSED';
  console.log(
    `host RSS at the home screen with 50 lessons of progress: ${mb(figures.hostRssKb).toFixed(1)} MB = ${(mb(figures.hostRssKb) / budget).toFixed(2)}× the ${budget} MB budget (${verdict}); web content process: ${mb(figures.webProcessRssKb).toFixed(1)} MB`,
  );
}

// Navigation to a lesson until its first section is painted, after a cold start and warm, against
// the same screen rendered from a lesson already in memory.
async function benchLessonNavigation() {
  const { module } = await runnerImport(resolve(root, 'bench/lessonNavigation.ts'), { configFile: false, logLevel: 'silent' });
  const figures = await module.measureLessonNavigation({ runs: Math.min(runs, 3), lessons: ['1.3', '2.4', '3.2', '4.5'] });
  report(`navigation to a lesson after a cold start until its first section is painted (median of ${figures.coldMs.length}), against one in memory`, median(figures.coldMs), median(figures.inMemoryMs), 'ms');
  report(`navigation to a lesson not yet in memory, warm (median of ${figures.warmMs.length}), against one in memory`, median(figures.warmMs), median(figures.inMemoryMs), 'ms');
}

// `node bench/run.mjs dictionary memory` runs only the benchmarks whose names contain those words.
const BENCHMARKS = {
  'first-paint': benchFirstPaint,
  'content-table': benchContentTable,
  'content-queries': benchContentQueries,
  'dictionary-search': benchDictionarySearch,
  'romanization-coverage': benchRomanizationCoverage,
  'home-screen': benchHomeScreen,
  'lesson-navigation': benchLessonNavigation,
  'cloud-local-window': benchCloudLocalWindow,
  'cloud-local-node': benchCloudLocal,
};
const wanted = process.argv.slice(2);
for (const [name, bench] of Object.entries(BENCHMARKS)) {
  if (wanted.length === 0 || wanted.some((word) => name.includes(word))) await bench();
}

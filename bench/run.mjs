// `make bench`: each figure as a ratio against its floor, measured in the same run.
import { spawn, spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { resolve } from 'node:path';

const root = resolve(import.meta.dirname, '..');
const native = resolve(root, 'build/native');
const web = resolve(root, 'build/web');
const runs = Number(process.env.BENCH_RUNS ?? 7);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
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

benchFirstPaint();
benchContentTable();

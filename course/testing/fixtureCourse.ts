// A small real course for tests: lesson sources turned into the thirteen course databases by the
// content builder, served through a real content engine (SQLite WASM) as the worker would.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { basename, join, resolve } from 'node:path';
import type { CatalogSummaryRecord } from '@generated/catalogSummary';
import type { ContentClient, ContentManifest } from '../../content';
import { memoryContent, type ContentRequest } from '../../content/testing/memoryContent';

const ROOT = resolve(__dirname, '../..');
const BUILDER = join(ROOT, 'build/native/orvana-content-builder');
const SOURCES = join(ROOT, 'tests/content_builder/fixtures/good');

/** Lesson id → the builder fixture it is made from, with its identifier (and English title) replaced. */
const LESSONS: Record<string, string> = { '1.0': '1.0', '1.3': '1.0', '2.7': '2.7' };

export interface FixtureCourse {
  manifest: ContentManifest;
  summary: readonly CatalogSummaryRecord[];
  /** The built database files by asset name. */
  files: Map<string, Uint8Array>;
  remove(): void;
}

export async function buildFixtureCourse(): Promise<FixtureCourse> {
  if (!existsSync(BUILDER)) throw new Error(`Build the content builder first (make web): ${BUILDER} is missing`);
  // Inside the project, where the test runner transforms the generated modules in every environment.
  mkdirSync(join(ROOT, 'build/tmp'), { recursive: true });
  const dir = mkdtempSync(join(ROOT, 'build/tmp/course-'));
  const lessons = join(dir, 'lessons');
  mkdirSync(lessons);
  for (const [id, source] of Object.entries(LESSONS)) {
    const lesson = JSON.parse(readFileSync(join(SOURCES, `${source}.json`), 'utf8'));
    lesson.id = id;
    if (id !== source) lesson.title = { ...lesson.title, en: `${lesson.title.en} (${id})` };
    writeFileSync(join(lessons, `${id}.json`), JSON.stringify(lesson));
  }
  const build = spawnSync(BUILDER, [lessons, join(dir, 'out'), join(dir, 'generated')], { encoding: 'utf8' });
  if (build.status !== 0) throw new Error(`The content builder failed: ${build.stderr}`);

  const { CONTENT_MANIFEST } = await import(/* @vite-ignore */ join(dir, 'generated/contentManifest.ts'));
  const { CATALOG_SUMMARY } = await import(/* @vite-ignore */ join(dir, 'generated/catalogSummary.ts'));
  const manifest = CONTENT_MANIFEST as ContentManifest;
  const files = new Map<string, Uint8Array>();
  for (const asset of Object.values(manifest.curriculum)) {
    files.set(asset.name, new Uint8Array(readFileSync(join(dir, 'out', basename(asset.url)))));
  }
  return { manifest, summary: CATALOG_SUMMARY, files, remove: () => rmSync(dir, { recursive: true, force: true }) };
}

export interface FixtureClient {
  query: ContentClient['query'];
  /** Every statement the worker was asked to run, in order. */
  statements(): ContentRequest[];
  /** Makes the next `count` database loads fail as a broken download would. */
  failNextLoads(count: number): void;
}

/** A content client over the fixture course: real engine, in memory, one worker. */
export function fixtureClient(course: FixtureCourse): FixtureClient {
  const { client, statements, failNextLoads } = memoryContent(course.manifest, course.files);
  return { query: client.query, statements, failNextLoads };
}

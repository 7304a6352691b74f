// Builds the shipped typefaces into an output folder: the woff2 files the app uses, copied from
// the font packages or converted from Debian's TrueType files with woff2_compress, and the style
// sheets that declare them, split by Unicode range so that only the needed files load.
//
//   node app/appearance/fonts/buildFonts.mjs <output folder>
//
// The sheets land at the output root (served as "/fonts.css" and so on) and the files under
// "fonts/" (served as "/fonts/…").

import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readFileSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { basename, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { SHEETS } from './faces.mjs';

const ROOT = resolve(fileURLToPath(new URL('../../..', import.meta.url)));
const PACKAGES = join(ROOT, 'node_modules/@fontsource');

/** The @font-face rules of one package and weight, as fontsource writes them. */
function packageFaces(face, weight) {
  const sheet = readFileSync(join(PACKAGES, face.package, `${weight}.css`), 'utf8');
  const rules = [...sheet.matchAll(/@font-face\s*{([^}]*)}/g)].map((match) => match[1]);
  return rules.map((rule) => {
    const file = /url\(\.\/files\/([^)]+\.woff2)\)/.exec(rule)?.[1];
    if (!file) throw new Error(`No woff2 file in a rule of ${face.package} ${weight}`);
    const range = /unicode-range:\s*([^;]+);/.exec(rule)?.[1]?.trim() ?? null;
    return { file, range, source: join(PACKAGES, face.package, 'files', file) };
  });
}

function subsetOf(face, file) {
  // File names are "<package>-<subset>-<weight>-normal.woff2".
  return file.slice(face.package.length + 1).replace(/-\d+-normal\.woff2$/, '');
}

function faceRule({ family, weight, file, range, display }) {
  return [
    '@font-face {',
    `  font-family: '${family}';`,
    '  font-style: normal;',
    `  font-display: ${display};`,
    `  font-weight: ${weight};`,
    `  src: url(/fonts/${file}) format('woff2');`,
    ...(range ? [`  unicode-range: ${range};`] : []),
    '}',
  ].join('\n');
}

function build(output) {
  // Built aside and moved into place at the end, so a failed run never leaves a partial set.
  const staging = `${output}.partial`;
  const files = join(staging, 'fonts');
  rmSync(staging, { recursive: true, force: true });
  mkdirSync(files, { recursive: true });
  const converted = new Map();

  for (const [sheetName, faces] of Object.entries(SHEETS)) {
    const rules = [];
    for (const face of faces) {
      const display = face.display ?? 'swap';
      if (face.debian) {
        if (!existsSync(face.debian)) throw new Error(`Missing ${face.debian}: install the Debian font package that ships it`);
        let file = converted.get(face.debian);
        if (!file) {
          file = basename(face.debian).replace(/\.ttf$/, '.woff2');
          // woff2_compress writes its output beside the input, so convert a copy.
          const copy = join(files, basename(face.debian));
          copyFileSync(face.debian, copy);
          execFileSync('woff2_compress', [copy], { stdio: 'ignore' });
          rmSync(copy);
          converted.set(face.debian, file);
        }
        rules.push(faceRule({ family: face.family, weight: face.weight, file, range: face.range ?? null, display }));
        continue;
      }
      for (const weight of face.weights) {
        for (const { file, range, source } of packageFaces(face, weight)) {
          if (face.subsets && !face.subsets.includes(subsetOf(face, file))) continue;
          copyFileSync(source, join(files, file));
          rules.push(faceRule({ family: face.family, weight, file, range, display }));
        }
      }
    }
    writeFileSync(join(staging, sheetName), `${rules.join('\n\n')}\n`);
  }
  rmSync(output, { recursive: true, force: true });
  renameSync(staging, output);
}

const output = process.argv[2];
if (!output) {
  console.error('Usage: node app/appearance/fonts/buildFonts.mjs <output folder>');
  process.exit(2);
}
build(resolve(output));

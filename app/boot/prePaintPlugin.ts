// Build step: puts the pre-paint steps into the start page as an inline classic script, so they
// run before the first paint instead of after the module graph has loaded.
import { readFileSync } from 'node:fs';
import { transformWithOxc, type Plugin } from 'vite';

export const PRE_PAINT_MARKER = '<!-- pre-paint -->';

export function inlinePrePaint(source: string): Plugin {
  return {
    name: 'orvana-pre-paint',
    async transformIndexHtml(html) {
      if (!html.includes(PRE_PAINT_MARKER)) return html;
      const { code } = await transformWithOxc(readFileSync(source, 'utf8'), source, { lang: 'ts' });
      const body = code.replace(/^export /gm, '');
      return html.replace(PRE_PAINT_MARKER, `<script>(function () {\n${body}\nrunPrePaint(window);\n})();</script>`);
    },
  };
}

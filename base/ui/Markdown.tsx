// Markdown from content or the model, shown as React elements built from markdown-it's tokens:
// raw HTML is off, and nothing of the source is ever inserted as markup.
import MarkdownIt, { type Token } from 'markdown-it';
import { createElement, Fragment, type ReactNode } from 'react';

const parser = new MarkdownIt({ html: false, linkify: false, typographer: false });

/** The elements a token may become; anything else shows only its content. */
const ELEMENTS = new Set(['p', 'strong', 'em', 's', 'ul', 'ol', 'li', 'h1', 'h2', 'h3', 'h4', 'h5', 'h6', 'blockquote', 'code', 'pre']);

/** Lines that begin with "•" are list items: markdown-it alone would run them into the paragraph. */
export function bulletLinesAsList(source: string): string {
  return source.replace(/^([ \t]*)•[ \t]*/gm, '$1- ');
}

interface Frame {
  token: Token | null;
  children: ReactNode[];
}

function element(token: Token, children: ReactNode[], key: number): ReactNode {
  // Links and pictures show their text: a note never sends the window elsewhere.
  if (token.hidden || !ELEMENTS.has(token.tag)) return createElement(Fragment, { key }, ...children);
  const start = token.tag === 'ol' ? Number(token.attrGet('start') ?? 1) : undefined;
  return createElement(token.tag, { key, ...(start !== undefined && start !== 1 && { start }) }, ...children);
}

function leaf(token: Token, key: number): ReactNode {
  switch (token.type) {
    case 'text':
      return token.content;
    case 'softbreak':
      return '\n';
    case 'hardbreak':
      return createElement('br', { key });
    case 'hr':
      return createElement('hr', { key });
    case 'code_inline':
      return createElement('code', { key }, token.content);
    case 'code_block':
    case 'fence':
      return createElement('pre', { key }, createElement('code', null, token.content));
    case 'image':
      return token.content;
    case 'inline':
      return createElement(Fragment, { key }, ...render(token.children ?? []));
    default:
      return token.content;
  }
}

function render(tokens: readonly Token[]): ReactNode[] {
  const stack: Frame[] = [{ token: null, children: [] }];
  tokens.forEach((token, key) => {
    const top = stack[stack.length - 1]!;
    if (token.nesting === 1) stack.push({ token, children: [] });
    else if (token.nesting === -1 && stack.length > 1) {
      const done = stack.pop()!;
      stack[stack.length - 1]!.children.push(element(done.token!, done.children, key));
    } else top.children.push(leaf(token, key));
  });
  return stack[0]!.children;
}

export function Markdown({ source, className }: { source: string; className?: string }) {
  return <div className={className}>{render(parser.parse(bulletLinesAsList(source), {}))}</div>;
}

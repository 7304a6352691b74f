import { describe, expect, it } from 'vitest';
import { serverSentEvents } from './serverSentEvents';

/** A body that arrives in exactly these byte pieces. */
function body(pieces: Array<string | Uint8Array>) {
  let cancelled = false;
  const encoder = new TextEncoder();
  const stream = new ReadableStream<Uint8Array>({
    start(controller) {
      for (const piece of pieces) controller.enqueue(typeof piece === 'string' ? encoder.encode(piece) : piece);
      controller.close();
    },
    cancel: () => void (cancelled = true),
  });
  return { stream, cancelled: () => cancelled };
}

async function events(pieces: Array<string | Uint8Array>): Promise<string[]> {
  const found: string[] = [];
  for await (const event of serverSentEvents(body(pieces).stream)) found.push(event);
  return found;
}

describe('serverSentEvents', () => {
  it.each([
    ['one event a piece', ['data: a\n\n', 'data: b\n\n'], ['a', 'b']],
    ['events split anywhere', ['da', 'ta: {"x"', ':1}\n', '\ndata: b\n\n'], ['{"x":1}', 'b']],
    ['CRLF lines, comments and other fields', [': keep-alive\r\nevent: message\r\nid: 7\r\ndata: a\r\n\r\n'], ['a']],
    ['a multi-line event', ['data: first\ndata: second\n\n'], ['first\nsecond']],
    ['"data:" without a space', ['data:a\n\n'], ['a']],
    ['nothing after [DONE]', ['data: a\n\ndata: [DONE]\n\ndata: late\n\n'], ['a']],
    ['a last event without its blank line', ['data: a\n\ndata: b'], ['a', 'b']],
  ])('reads %s', async (_, pieces, expected) => {
    expect(await events(pieces)).toEqual(expected);
  });

  it('keeps a character whose bytes arrive in two pieces', async () => {
    const bytes = new TextEncoder().encode('data: ก\n\n');
    expect(await events([bytes.slice(0, 7), bytes.slice(7)])).toEqual(['ก']);
  });

  it('cancels the body when the reader leaves early', async () => {
    const source = body(['data: a\n\n', 'data: b\n\n']);
    for await (const event of serverSentEvents(source.stream)) {
      expect(event).toBe('a');
      break;
    }
    expect(source.cancelled()).toBe(true);
  });
});

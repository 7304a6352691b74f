// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { useTestRoot } from '../../utils/testing/testRoot';
import { bulletLinesAsList, Markdown } from './Markdown';

const view = useTestRoot();
const render = (source: string) => {
  view.render(<Markdown source={source} />);
  return view.container().firstElementChild!;
};

describe('Markdown', () => {
  it('renders paragraphs, bold headings, and "•" lines as one list after the paragraph they follow', () => {
    const note = render('**Ownership with ของ**\n\nThe owner follows:\n• บ้านของผม ("my house")\n•   เพื่อนผม\n\n1. First\n2. Second');
    expect(note.innerHTML).toBe(
      '<p><strong>Ownership with ของ</strong></p><p>The owner follows:</p><ul><li>บ้านของผม ("my house")</li><li>เพื่อนผม</li></ul><ol><li>First</li><li>Second</li></ol>',
    );
  });

  it('shows markup in the source as text, never as elements', () => {
    const note = render('<img src=x onerror="alert(1)"> and <b>bold</b>\n\n<script>alert(2)</script>');
    expect(note.querySelector('img, b, script')).toBeNull();
    expect(note.textContent).toContain('<img src=x onerror="alert(1)"> and <b>bold</b>');
    expect(note.textContent).toContain('<script>alert(2)</script>');
  });

  it('shows a link or a picture as its text, so a note never leads elsewhere', () => {
    const note = render('See [the temple](https://example.com/wat) and ![a wai](https://example.com/wai.png).');
    expect(note.querySelector('a, img')).toBeNull();
    expect(note.textContent).toBe('See the temple and a wai.');
  });

  it('keeps a numbered list\'s start, code as code, and breaks', () => {
    const note = render('3. Third\n4. Fourth\n\nSay `สวัสดี`  \nthen smile');
    expect(note.querySelector('ol')?.getAttribute('start')).toBe('3');
    expect(note.querySelector('code')?.textContent).toBe('สวัสดี');
    expect(note.querySelector('br')).not.toBeNull();
  });

  it('turns only line-leading bullets into list markers', () => {
    expect(bulletLinesAsList('a • b\n  • c')).toBe('a • b\n  - c');
  });
});

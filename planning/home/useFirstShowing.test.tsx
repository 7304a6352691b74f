// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { useTestRoot } from '../../utils/testing/testRoot';
import { useFirstShowing } from './useFirstShowing';

function Probe({ flag }: { flag: boolean }) {
  return <p>{useFirstShowing(flag) ? 'shown' : 'hidden'}</p>;
}

describe('a notice shown once on a screen', () => {
  const view = useTestRoot();
  const seen = (flag: boolean) => {
    view.render(<Probe flag={flag} />);
    return view.container().textContent;
  };

  it('shows the first raise, hides the later ones, and shows again on a screen opened anew', () => {
    expect([false, true, true, false, true, false].map(seen)).toEqual(['hidden', 'shown', 'shown', 'hidden', 'hidden', 'hidden']);
    view.remount();
    expect(seen(true)).toBe('shown');
  });
});

// @vitest-environment happy-dom
import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useTestRoot } from '../../utils/testing/testRoot';
import { useHeldFor } from './useHeldFor';

function Probe({ flag }: { flag: boolean }) {
  return <p>{useHeldFor(flag, 2500) ? 'held' : 'waiting'}</p>;
}

describe('a flag held for a while', () => {
  const view = useTestRoot();
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());
  const text = () => view.container().textContent;
  const wait = (ms: number) => act(() => void vi.advanceTimersByTime(ms));

  it('turns true only after the flag stayed up for the whole time, and starts over when it drops', () => {
    view.render(<Probe flag />);
    wait(2400);
    expect(text()).toBe('waiting');
    view.render(<Probe flag={false} />);
    view.render(<Probe flag />);
    wait(2400);
    expect(text()).toBe('waiting');
    wait(100);
    expect(text()).toBe('held');
    view.render(<Probe flag={false} />);
    expect(text()).toBe('waiting');
  });
});

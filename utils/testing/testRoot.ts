// Component tests: a React root per test in the happy-dom document, every update inside act.
import { act, createElement, type ReactNode } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach } from 'vitest';
import type { Services } from '../../base/services/registry';
import { ServicesProvider } from '../../base/services/ServicesProvider';

// Tells React that these tests wrap their updates in act.
(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

export interface TestRoot {
  /** The element the tree renders into, attached to the document. */
  container(): HTMLElement;
  render(node: ReactNode): void;
  /** Renders and lets the promises the first render started settle. */
  renderAsync(node: ReactNode): Promise<void>;
  /** Unmounts the tree and starts a new root on the same element, as when the screen opens again. */
  remount(): void;
}

/**
 * A fresh root for each test of the file or describe block that calls it; unmounted and removed
 * after the test. With `services`, every tree renders inside their provider.
 */
export function useTestRoot(services?: () => Services): TestRoot {
  let container: HTMLElement | undefined;
  let root: Root | undefined;
  const mounted = (): { container: HTMLElement; root: Root } => {
    if (!container || !root) throw new Error('The test root exists only inside a test: useTestRoot creates it in beforeEach');
    return { container, root };
  };

  beforeEach(() => {
    container = document.createElement('div');
    document.body.append(container);
    root = createRoot(container);
  });
  afterEach(() => {
    const current = mounted();
    act(() => current.root.unmount());
    current.container.remove();
    container = root = undefined;
  });

  const provided = (node: ReactNode) => (services ? createElement(ServicesProvider, { services: services(), children: node }) : node);

  return {
    container: () => mounted().container,
    render: (node) => act(() => mounted().root.render(provided(node))),
    renderAsync: (node) => act(async () => mounted().root.render(provided(node))),
    remount() {
      const current = mounted();
      act(() => current.root.unmount());
      root = createRoot(current.container);
    },
  };
}

/** Clicks an element inside act. */
export function click(element: Element): void {
  act(() => (element as HTMLElement).click());
}

/** Sets a field's value the way typing does, so that React's change handler sees it. */
export function enterValue(element: HTMLInputElement | HTMLTextAreaElement, value: string): void {
  const setter = Object.getOwnPropertyDescriptor(Object.getPrototypeOf(element), 'value')!.set!;
  act(() => {
    setter.call(element, value);
    element.dispatchEvent(new Event('input', { bubbles: true }));
  });
}

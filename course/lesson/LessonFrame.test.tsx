// @vitest-environment happy-dom
import { useState } from 'react';
import { createPortal } from 'react-dom';
import { describe, expect, it, vi } from 'vitest';
import { click, useTestRoot } from '../../utils/testing/testRoot';
import { testServices } from '../../utils/testing/testServices';
import { LessonFrame } from './LessonFrame';
import { useLessonImmersion, useLessonSidePanel } from './lessonFrameContext';

const services = testServices();
const view = useTestRoot(() => services);
const $ = <T extends Element = HTMLElement>(selector: string) => view.container().querySelector<T>(selector);
const SECTIONS = [
  { id: 'worksheet', label: '2. Worksheet', shortLabel: '2. Worksheet' },
  { id: 'test', label: '4. Test', shortLabel: '4. Test' },
];

/** A section with a panel it can open in the sidebar, and a run that makes the frame immersive. */
function Section({ onPanelClosed }: { onPanelClosed(): void }) {
  const [open, setOpen] = useState(false);
  const [running, setRunning] = useState(false);
  const { slot } = useLessonSidePanel(open, () => {
    setOpen(false);
    onPanelClosed();
  });
  useLessonImmersion(running);
  return (
    <>
      <button type="button" data-action="open-panel" onClick={() => setOpen(true)} />
      <button type="button" data-action="run" onClick={() => setRunning(!running)} />
      {slot && createPortal(<p data-panel-content>Deck options</p>, slot)}
    </>
  );
}

function frame(onPanelClosed = vi.fn()) {
  view.render(
    <LessonFrame title="1.3: People" sections={SECTIONS} active="worksheet" onSelect={() => undefined} onBack={() => undefined}>
      <Section onPanelClosed={onPanelClosed} />
    </LessonFrame>,
  );
  return onPanelClosed;
}

describe('the lesson frame', () => {
  it('shows a section’s panel in place of the title and navigation, shows a hidden sidebar for it, and closes it when the sidebar is hidden', () => {
    const closed = frame();
    click($('[data-action=hide-sidebar]')!);
    expect($('aside')).toBeNull();
    click($('[data-action=open-panel]')!);
    expect($('aside [data-panel-content]')?.textContent).toBe('Deck options');
    expect($('aside nav')).toBeNull();
    expect($('aside h1')).toBeNull();
    click($('[data-action=hide-sidebar]')!);
    expect(closed).toHaveBeenCalledOnce();
    click($('[data-action=show-sidebar]')!);
    expect($('[data-panel-content]')).toBeNull();
    expect($('aside nav')).not.toBeNull();
  });

  it('gives an immersive section the whole area, without the sidebar, heading or navigation', () => {
    frame();
    expect($('h2')?.textContent).toBe('Worksheet');
    click($('[data-action=run]')!);
    expect($('[data-immersive]')).not.toBeNull();
    expect($('aside')).toBeNull();
    expect($('h2')).toBeNull();
    click($('[data-action=run]')!);
    expect($('aside nav')).not.toBeNull();
  });
});

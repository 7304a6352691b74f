// What the lesson frame offers the section shown in it: a panel in the wide layout's sidebar,
// and immersive mode, which gives the section the whole area.
import { createContext, useContext, useEffect, useId, useRef } from 'react';

export interface SidePanelSlot {
  /** Where the panel is rendered (through a portal); null while the sidebar shows no panel. */
  slot: HTMLElement | null;
  sidebarVisible: boolean;
  /** Shows the sidebar again. */
  reveal(): void;
}

export interface LessonFrameApi {
  /** Registers a panel; the frame calls `onClose` when the learner hides the sidebar. Returns the way to unregister. */
  registerSidePanel(id: string, onClose: () => void): () => void;
  slot: HTMLElement | null;
  sidebarVisible: boolean;
  reveal(): void;
  setImmersive(id: string, immersive: boolean): void;
}

export const LessonFrameContext = createContext<LessonFrameApi | null>(null);

/** While `open`, the section's panel has the sidebar's place (wide layout only: `slot` stays null otherwise). */
export function useLessonSidePanel(open: boolean, onClose: () => void): SidePanelSlot {
  const frame = useContext(LessonFrameContext);
  const id = useId();
  const close = useRef(onClose);
  close.current = onClose;
  const register = frame?.registerSidePanel;
  useEffect(() => {
    if (!open || !register) return;
    return register(id, () => close.current());
  }, [open, id, register]);
  return { slot: open ? (frame?.slot ?? null) : null, sidebarVisible: frame?.sidebarVisible ?? false, reveal: frame?.reveal ?? (() => undefined) };
}

/** While `active` (a flashcard run, say), the frame hides its header, title and navigation. */
export function useLessonImmersion(active: boolean): void {
  const frame = useContext(LessonFrameContext);
  const id = useId();
  const setImmersive = frame?.setImmersive;
  useEffect(() => {
    if (!setImmersive) return;
    setImmersive(id, active);
    return () => setImmersive(id, false);
  }, [active, id, setImmersive]);
}

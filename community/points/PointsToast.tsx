import { useEffect, useRef, useState } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { burst, CONFETTI_FRAMES, step, type Particle } from './confetti';
import styles from './PointsToast.module.css';
import { POINTS_TOASTS } from './pointsToasts';

export const TOAST_FADE_MS = 800;
export const TOAST_REMOVE_MS = 2000;

function prefersReducedMotion(): boolean {
  return typeof window.matchMedia === 'function' && window.matchMedia('(prefers-reduced-motion: reduce)').matches;
}

/** Twelve particles thrown out from the number, falling for 50 frames. */
function Confetti() {
  const pieces = useRef<Array<HTMLSpanElement | null>>([]);
  const [particles] = useState(() => burst());

  useEffect(() => {
    let state: Particle[] = particles;
    let frame = 0;
    let handle = 0;
    const draw = () => {
      state = step(state);
      state.forEach((p, index) => {
        const piece = pieces.current[index];
        if (piece) piece.style.transform = `translate(${p.x}px, ${p.y}px) rotate(${p.rotation}deg)`;
      });
      if (++frame < CONFETTI_FRAMES) handle = requestAnimationFrame(draw);
    };
    handle = requestAnimationFrame(draw);
    return () => cancelAnimationFrame(handle);
  }, [particles]);

  return (
    <span className={styles.confetti} aria-hidden="true">
      {particles.map((p, index) => (
        <span key={index} ref={(element) => void (pieces.current[index] = element)} className={styles.piece} style={{ background: p.color }} />
      ))}
    </span>
  );
}

/** The newest points award, large, with a burst of confetti; it fades and goes by itself. */
export function PointsToast() {
  const { t } = useStrings();
  const toasts = useService(POINTS_TOASTS);
  const toast = useStore(toasts);
  const [fadingId, setFadingId] = useState<number | null>(null);

  useEffect(() => {
    if (!toast) return;
    const fade = setTimeout(() => setFadingId(toast.id), TOAST_FADE_MS);
    const remove = setTimeout(() => toasts.dismiss(toast.id), TOAST_REMOVE_MS);
    return () => {
      clearTimeout(fade);
      clearTimeout(remove);
    };
  }, [toast, toasts]);

  if (!toast) return null;
  return (
    <div role="status" aria-live="polite" className={styles.toast} data-fading={fadingId === toast.id}>
      <span className={styles.amount}>+{toast.amount}</span>
      <span className={styles.unit}>{t(toast.amount === 1 ? 'pointsToastPoint' : 'pointsToastPoints')}</span>
      {!prefersReducedMotion() && <Confetti key={toast.id} />}
    </div>
  );
}

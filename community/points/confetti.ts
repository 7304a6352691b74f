// A small burst of confetti particles, simulated frame by frame.

export const CONFETTI_COLORS = ['#FF6B35', '#F7931E', '#FDB913', '#FFD700'] as const;
export const CONFETTI_COUNT = 12;
export const CONFETTI_FRAMES = 50;
export const CONFETTI_GRAVITY = 0.15;

export interface Particle {
  x: number;
  y: number;
  vx: number;
  vy: number;
  rotation: number;
  spin: number;
  color: string;
}

/** Particles leaving the centre upwards and outwards, evenly around a half circle. */
export function burst(random: () => number = Math.random): Particle[] {
  return Array.from({ length: CONFETTI_COUNT }, (_, index) => {
    const angle = Math.PI * (1 + (index + random()) / CONFETTI_COUNT);
    const speed = 3 + random() * 3;
    return {
      x: 0,
      y: 0,
      vx: Math.cos(angle) * speed,
      vy: Math.sin(angle) * speed,
      rotation: random() * 360,
      spin: (random() - 0.5) * 20,
      color: CONFETTI_COLORS[index % CONFETTI_COLORS.length]!,
    };
  });
}

/** One frame later: moved by their speed, pulled down by gravity. */
export function step(particles: readonly Particle[]): Particle[] {
  return particles.map((p) => ({ ...p, x: p.x + p.vx, y: p.y + p.vy, vy: p.vy + CONFETTI_GRAVITY, rotation: p.rotation + p.spin }));
}

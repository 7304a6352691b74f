import { useId } from 'react';
import { buildLearnerPlan, type Level } from '../../../planning/plan';
import styles from './ProofChart.module.css';

const WIDTH = 560;
const HEIGHT = 260;
const PAD = { left: 36, right: 16, top: 16, bottom: 36 };
const SAMPLES = 40;

/**
 * Illustrative curves of speaking confidence over time from the learner's starting point: daily
 * speaking practice rises early, a grammar-first course late. Presentation only, not data.
 */
export function proofCurves(start: number): { app: number[]; traditional: number[] } {
  const room = 100 - start;
  const app: number[] = [];
  const traditional: number[] = [];
  for (let i = 0; i <= SAMPLES; i++) {
    const t = i / SAMPLES;
    app.push(start + room * 0.92 * (1 - Math.exp(-3.2 * t)));
    traditional.push(start + room * 0.55 * t ** 1.8);
  }
  return { app, traditional };
}

function path(values: number[]): string {
  const x = (i: number) => PAD.left + ((WIDTH - PAD.left - PAD.right) * i) / SAMPLES;
  const y = (v: number) => PAD.top + (HEIGHT - PAD.top - PAD.bottom) * (1 - v / 100);
  return values.map((v, i) => `${i === 0 ? 'M' : 'L'} ${x(i).toFixed(1)} ${y(v).toFixed(1)}`).join(' ');
}

export function ProofChart({ speakingLevel, labels }: { speakingLevel: Level | undefined; labels: { app: string; traditional: string; time: string; skill: string } }) {
  const titleId = useId();
  const start = buildLearnerPlan({ onboardingChoices: { speakingLevel } }).baseline.speakingScore;
  const { app, traditional } = proofCurves(start);
  const bottom = HEIGHT - PAD.bottom;
  return (
    <figure className={styles.figure}>
      <svg className={styles.chart} viewBox={`0 0 ${WIDTH} ${HEIGHT}`} role="img" aria-labelledby={titleId}>
        <title id={titleId}>{`${labels.app} / ${labels.traditional}`}</title>
        {[25, 50, 75].map((level) => {
          const y = PAD.top + (bottom - PAD.top) * (1 - level / 100);
          return <line key={level} className={styles.grid} x1={PAD.left} x2={WIDTH - PAD.right} y1={y} y2={y} />;
        })}
        <line className={styles.axis} x1={PAD.left} x2={PAD.left} y1={PAD.top} y2={bottom} />
        <line className={styles.axis} x1={PAD.left} x2={WIDTH - PAD.right} y1={bottom} y2={bottom} />
        <path className={styles.traditional} d={path(traditional)} />
        <path className={styles.app} d={path(app)} />
        <text className={styles.axisLabel} x={WIDTH - PAD.right} y={HEIGHT - 10} textAnchor="end">
          {labels.time}
        </text>
        <text className={styles.axisLabel} x={12} y={PAD.top} transform={`rotate(-90 12 ${PAD.top})`} textAnchor="end">
          {labels.skill}
        </text>
      </svg>
      <figcaption className={styles.legend}>
        <span className={styles.legendApp}>{labels.app}</span>
        <span className={styles.legendTraditional}>{labels.traditional}</span>
      </figcaption>
    </figure>
  );
}

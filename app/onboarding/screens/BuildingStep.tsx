import { useEffect, useRef, useState } from 'react';
import { Icon } from '../../../base/ui/Icon';
import { useStrings } from '../../../base/i18n/strings';
import { BUILDING_CHECKS, BUILDING_DURATION_MS, buildingPercent } from '../building';
import styles from './Onboarding.module.css';
import building from './BuildingStep.module.css';

/** The plan being built: the percentage follows its keyframes, then the step moves on by itself. */
export function BuildingStep({ onDone }: { onDone: () => void }) {
  const { t } = useStrings();
  const [percent, setPercent] = useState(0);
  const done = useRef(onDone);
  done.current = onDone;

  useEffect(() => {
    const started = performance.now();
    let frame = requestAnimationFrame(function tick(now) {
      setPercent(buildingPercent(now - started));
      frame = requestAnimationFrame(tick);
    });
    const timer = setTimeout(() => done.current(), BUILDING_DURATION_MS);
    return () => {
      cancelAnimationFrame(frame);
      clearTimeout(timer);
    };
  }, []);

  const shown = Math.round(percent);
  return (
    <div className={styles.body} data-percent={shown}>
      <h1 className={styles.title}>{t('onboardingV2BuildingTitle')}</h1>
      <p className={building.percent} aria-live="off">
        {shown}
        <span>%</span>
      </p>
      <div className={building.track} role="progressbar" aria-valuemin={0} aria-valuemax={100} aria-valuenow={shown}>
        <div className={building.fill} style={{ width: `${percent}%` }} />
      </div>
      <ul className={building.checks}>
        {BUILDING_CHECKS.map((threshold, i) => {
          const ticked = shown >= threshold;
          return (
            <li key={threshold} className={ticked ? building.ticked : undefined}>
              <Icon name={ticked ? 'check_box' : 'check_box_outline_blank'} />
              {t(`onboardingV2BuildingCheck${i + 1}`)}
            </li>
          );
        })}
      </ul>
    </div>
  );
}

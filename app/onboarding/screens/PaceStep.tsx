import { useState } from 'react';
import { useStrings } from '../../../base/i18n/strings';
import { initialWheelPace, NO_TIMEFRAME, PACE_OPTIONS, recommendedPace } from '../../../planning/plan';
import type { OnboardingData } from '../onboardingData';
import { paceLabel } from '../paceLabel';
import styles from './Onboarding.module.css';
import pace from './PaceStep.module.css';
import { PaceWheel } from './PaceWheel';
import { PrimaryButton, StepLayout } from './StepLayout';

const indexOf = (value: string) => Math.max(0, PACE_OPTIONS.findIndex((option) => option.value === value));

export function PaceStep({ data, onAnswer, onContinue }: { data: OnboardingData; onAnswer: (pace: string) => void; onContinue: (pace: string) => void }) {
  const { t } = useStrings();
  const [index, setIndex] = useState(() => indexOf(initialWheelPace(data)));
  const recommendedIndex = indexOf(recommendedPace(data));
  const noTimeframe = data.pace === NO_TIMEFRAME;
  const wheelValue = PACE_OPTIONS[index]!.value;
  const positions = PACE_OPTIONS.map((option) => ({ key: option.value, major: option.major, label: paceLabel(option.value, t) }));

  const choose = (next: number) => {
    setIndex(next);
    onAnswer(PACE_OPTIONS[next]!.value);
  };

  return (
    <StepLayout
      title={t('onboardingV2PaceTitle')}
      actions={<PrimaryButton onClick={() => onContinue(noTimeframe ? NO_TIMEFRAME : wheelValue)}>{t('continue')}</PrimaryButton>}
    >
      <div className={pace.reading} aria-live="polite">
        <span className={pace.value} data-pace={noTimeframe ? NO_TIMEFRAME : wheelValue}>
          {noTimeframe ? t('onboardingV2PaceNoTimeframe') : paceLabel(wheelValue, t)}
        </span>
        <span className={pace.badge} hidden={noTimeframe || index !== recommendedIndex}>
          {t('onboardingV2PaceRecommended')}
        </span>
      </div>
      <PaceWheel
        positions={positions}
        index={index}
        recommendedIndex={recommendedIndex}
        dimmed={noTimeframe}
        label={t('onboardingV2PaceWheelLabel')}
        valueText={paceLabel(wheelValue, t)}
        onChange={choose}
      />
      <p className={styles.caption}>{t('onboardingV2PaceHint')}</p>
      <button
        type="button"
        role="checkbox"
        aria-checked={noTimeframe}
        className={`${styles.option} ${pace.noTimeframe}`}
        data-choice={NO_TIMEFRAME}
        onClick={() => onAnswer(noTimeframe ? wheelValue : NO_TIMEFRAME)}
      >
        <span className={styles.optionTitle}>{t('onboardingV2PaceNoTimeframe')}</span>
        <span className={styles.optionMark} aria-hidden="true" />
      </button>
    </StepLayout>
  );
}

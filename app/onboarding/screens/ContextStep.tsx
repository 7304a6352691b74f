import { useStrings } from '../../../base/i18n/strings';
import styles from './Onboarding.module.css';
import { PrimaryButton, SecondaryButton, StepLayout } from './StepLayout';

export function ContextStep({
  note,
  onChange,
  onContinue,
  onSkip,
}: {
  note: string;
  onChange: (note: string) => void;
  onContinue: () => void;
  onSkip: () => void;
}) {
  const { t } = useStrings();
  return (
    <StepLayout
      title={t('onboardingV2ContextTitle')}
      lead={t('onboardingV2ContextBody')}
      actions={
        <>
          <PrimaryButton disabled={note.trim() === ''} onClick={onContinue}>
            {t('continue')}
          </PrimaryButton>
          <SecondaryButton onClick={onSkip}>{t('onboardingV2Skip')}</SecondaryButton>
        </>
      }
    >
      <textarea
        className={styles.textArea}
        name="learner-context"
        value={note}
        placeholder={t('onboardingV2ContextPlaceholder')}
        aria-label={t('onboardingV2ContextTitle')}
        maxLength={2000}
        onChange={(event) => onChange(event.target.value)}
      />
    </StepLayout>
  );
}

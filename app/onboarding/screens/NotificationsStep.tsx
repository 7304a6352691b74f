import { Icon } from '../../../base/ui/Icon';
import { useStrings } from '../../../base/i18n/strings';
import styles from './Onboarding.module.css';
import { PrimaryButton, SecondaryButton, StepLayout } from './StepLayout';

/** Asks the system for notification permission; true unless the answer was "denied". */
export async function askForReminders(): Promise<boolean> {
  if (typeof Notification === 'undefined') return true;
  try {
    return (await Notification.requestPermission()) !== 'denied';
  } catch (error) {
    console.warn('Notification permission could not be requested:', error);
    return true;
  }
}

export function NotificationsStep({ busy, error, onChoose }: { busy: boolean; error: string | null; onChoose: (enabled: boolean) => void }) {
  const { t } = useStrings();
  return (
    <StepLayout
      title={t('onboardingV2NotificationsTitle')}
      lead={t('onboardingV2NotificationsBody')}
      actions={
        <>
          <PrimaryButton disabled={busy} onClick={() => void askForReminders().then(onChoose)}>
            {busy ? t('onboardingV2Saving') : t('continue')}
          </PrimaryButton>
          <SecondaryButton disabled={busy} onClick={() => onChoose(false)}>
            {t('onboardingV2Skip')}
          </SecondaryButton>
        </>
      }
    >
      <p className={styles.note}>
        <Icon name="notifications_paused" />
        <span>{t('onboardingV2NotificationsCloudNote')}</span>
      </p>
      {error && (
        <p className={styles.error} role="alert">
          {error}
        </p>
      )}
    </StepLayout>
  );
}

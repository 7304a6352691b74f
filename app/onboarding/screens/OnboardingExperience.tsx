import { useEffect, useState } from 'react';
import { useStrings } from '../../../base/i18n/strings';
import { useService } from '../../../base/services/ServicesProvider';
import { SETTINGS } from '../../../base/settings/settingsStore';
import { Icon } from '../../../base/ui/Icon';
import { SESSION, useSession } from '../../../learner';
import { buildPlanPreview, validChoices } from '../../../planning/plan';
import { isDesktopShell } from '../../../utils/desktopShell';
import { useCloudCapabilities } from '../../session/cloudCapabilities';
import { finishOnboarding, OnboardingFinishError, PROFILE_SAVE_FAILED, type AccountChoice } from '../finishOnboarding';
import type { OnboardingData } from '../onboardingData';
import type { PermissionStatus } from '../onboardingProfile';
import { countedAnswers, previousStep, showsNavigation } from '../steps';
import { useQuestionnaire } from '../useQuestionnaire';
import { AuthStep } from './AuthStep';
import { BuildingStep } from './BuildingStep';
import { ChoiceList } from './ChoiceList';
import { capitalized, CHOICE_STEPS } from './choiceSteps';
import { ContextStep } from './ContextStep';
import { Landing } from './Landing';
import { Leaderboard } from './Leaderboard';
import { NotificationsStep } from './NotificationsStep';
import styles from './Onboarding.module.css';
import { PaceStep } from './PaceStep';
import { PlanPreviewCard } from './PlanPreviewCard';
import { ProofChart } from './ProofChart';
import { PrimaryButton, StepLayout } from './StepLayout';

function notificationPermission(): PermissionStatus {
  if (typeof Notification === 'undefined') return 'unknown';
  return Notification.permission === 'default' ? 'prompt' : Notification.permission;
}

/**
 * The questionnaire at "/onboarding": the answers, a preview of the plan, reminders and the
 * account. `onComplete` runs once the learner document exists.
 */
export function OnboardingExperience({ onSignIn, onComplete }: { onSignIn: () => void; onComplete: () => void }) {
  const { t } = useStrings();
  const session = useService(SESSION);
  const settings = useService(SETTINGS);
  const { user } = useSession();
  const questionnaire = useQuestionnaire(settings, user !== null);
  const { step, data } = questionnaire;
  const capabilities = useCloudCapabilities();
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const finish = async (answers: OnboardingData, account: AccountChoice | null) => {
    setBusy(true);
    setError(null);
    try {
      await finishOnboarding({ session, settings, data: answers, account, permission: notificationPermission });
      onComplete();
    } catch (failure) {
      setError(t(failure instanceof OnboardingFinishError ? failure.messageKey : PROFILE_SAVE_FAILED));
      setBusy(false);
    }
  };

  /** Moves on with the patch; after the last step (a signed-in learner's reminders) it finishes. */
  const advance = (patch: Partial<OnboardingData> = {}) => {
    if (!questionnaire.next(patch)) void finish({ ...data, ...patch }, null);
  };

  // The start-up frame gives way on the next display frame.
  useEffect(() => {
    if (step !== 'splash') return;
    const frame = requestAnimationFrame(() => questionnaire.next());
    return () => cancelAnimationFrame(frame);
  });

  if (step === 'splash') {
    return (
      <main className={styles.splash} data-screen="onboarding" data-step="splash">
        <span className={styles.wordmark}>Orvana</span>
      </main>
    );
  }
  if (step === 'landing') {
    return (
      <div data-screen="onboarding">
        <Landing onStart={() => advance()} onSignIn={onSignIn} />
      </div>
    );
  }

  const continueButton = (label = t('continue'), disabled = false) => (
    <PrimaryButton disabled={disabled} onClick={() => advance()}>
      {label}
    </PrimaryButton>
  );

  const renderStep = () => {
    const choice = CHOICE_STEPS[step];
    if (choice) {
      const selected = data[choice.field];
      return (
        <StepLayout title={t(choice.titleKey)} actions={continueButton(t('continue'), selected === undefined)}>
          <ChoiceList
            label={t(choice.titleKey)}
            choices={choice.choices.map((option) => ({
              value: option.value,
              title: t(option.titleKey),
              subtitle: option.subtitleKey ? t(option.subtitleKey) : undefined,
            }))}
            selected={selected}
            onSelect={(value) => questionnaire.answer({ [choice.field]: value })}
          />
        </StepLayout>
      );
    }
    switch (step) {
      case 'proof':
        return (
          <StepLayout
            title={t('onboardingV2ProofTitle', { reason: t(data.reason ? `onboardingV2ProofReason${capitalized(data.reason)}` : 'onboardingV2ProofReasonDefault') })}
            lead={t('onboardingV2ProofBody')}
            actions={continueButton()}
          >
            <ProofChart
              speakingLevel={data.speakingLevel}
              labels={{
                app: t('onboardingV2ProofAppCurve'),
                traditional: t('onboardingV2ProofTraditionalCurve'),
                time: t('onboardingV2ProofAxisTime'),
                skill: t('onboardingV2ProofAxisSkill'),
              }}
            />
            <p className={styles.caption}>{t('onboardingV2ProofIllustration')}</p>
          </StepLayout>
        );
      case 'pace':
        return <PaceStep data={data} onAnswer={(pace) => questionnaire.answer({ pace })} onContinue={(pace) => advance({ pace })} />;
      case 'realistic':
        return (
          <StepLayout
            title={t('onboardingV2RealisticTitle', { goal: t(`onboardingV2Goal${capitalized(data.learningGoal ?? 'personal')}`) })}
            lead={t('onboardingV2RealisticBody')}
            actions={continueButton()}
          />
        );
      case 'competition':
        return (
          <StepLayout title={t('onboardingV2CompetitionTitle')} lead={t('onboardingV2CompetitionBody')} actions={continueButton()}>
            <Leaderboard />
          </StepLayout>
        );
      case 'context':
        return (
          <ContextStep
            note={data.learnerContext ?? ''}
            onChange={(learnerContext) => questionnaire.answer({ learnerContext })}
            onContinue={() => advance()}
            onSkip={() => advance({ learnerContext: '' })}
          />
        );
      case 'done':
        return <StepLayout title={t('onboardingV2DoneTitle')} lead={t('onboardingV2DoneBody')} actions={continueButton(t('onboardingV2Start'))} />;
      case 'building':
        return <BuildingStep onDone={() => advance()} />;
      case 'completed-plan':
        return (
          <StepLayout title={t('onboardingV2CompletedTitle')} lead={t('onboardingV2CompletedBody')} actions={continueButton()}>
            <PlanPreviewCard preview={buildPlanPreview({ onboardingChoices: validChoices(countedAnswers(data) as Record<string, unknown>) })} />
          </StepLayout>
        );
      case 'notifications':
        return <NotificationsStep busy={busy} error={error} onChoose={(notificationsEnabled) => advance({ notificationsEnabled })} />;
      case 'auth':
        return (
          <AuthStep
            busy={busy}
            error={error}
            browserSignIn={Boolean(capabilities?.federatedSignIn) && isDesktopShell()}
            dataStaysOnDevice={capabilities?.dataStaysOnDevice ?? false}
            onCreate={(account) => void finish(data, account)}
          />
        );
      default:
        return null;
    }
  };

  const canGoBack = !busy && showsNavigation(step) && previousStep(step, data, { signedIn: user !== null }) !== null;
  return (
    <main className={styles.screen} data-screen="onboarding" data-step={step}>
      <div className={styles.topBar}>
        <button type="button" className={styles.backButton} aria-label={t('back')} disabled={!canGoBack} hidden={!canGoBack} onClick={questionnaire.back}>
          <Icon name="arrow_back" />
        </button>
        <div
          className={styles.progressTrack}
          role="progressbar"
          aria-label={t('onboardingV2ProgressLabel')}
          aria-valuemin={0}
          aria-valuemax={100}
          aria-valuenow={Math.round(questionnaire.progress * 100)}
        >
          <div className={styles.progressFill} style={{ width: `${questionnaire.progress * 100}%` }} />
        </div>
      </div>
      <div key={step} className={`${styles.stage} ${questionnaire.direction === 'forward' ? styles.forward : styles.backward}`}>
        {renderStep()}
      </div>
    </main>
  );
}

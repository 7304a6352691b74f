import { useState, type FormEvent } from 'react';
import { BUILD_CONFIG } from '../../../base/config/buildConfig';
import { ExternalLink } from '../../../base/ui/ExternalLink';
import { splitTagged } from '../../../base/i18n/taggedText';
import { useStrings } from '../../../base/i18n/strings';
import { canCreateAccount, type AccountChoice } from '../finishOnboarding';
import styles from './Onboarding.module.css';
import auth from './AuthStep.module.css';

const LINKS: Readonly<Record<string, string | undefined>> = { terms: BUILD_CONFIG.termsUrl, privacy: BUILD_CONFIG.privacyPolicyUrl };

/**
 * The account: e-mail and password always; Google and Apple only where the browser sign-in can
 * run. The fields keep their autofill hints, unlike the rest of the app's inputs.
 */
export function AuthStep({
  busy,
  error,
  browserSignIn,
  dataStaysOnDevice,
  onCreate,
}: {
  busy: boolean;
  error: string | null;
  browserSignIn: boolean;
  dataStaysOnDevice: boolean;
  onCreate: (account: AccountChoice) => void;
}) {
  const { t } = useStrings();
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');
  const ready = canCreateAccount(email, password);

  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (ready && !busy) onCreate({ kind: 'email', email, password });
  };

  return (
    <div className={styles.body}>
      <h1 className={styles.title}>{t('onboardingV2AuthTitle')}</h1>
      {dataStaysOnDevice && <p className={styles.lead}>{t('authLocalDataNotice')}</p>}
      {browserSignIn && (
        <div className={auth.providers}>
          <button type="button" className={auth.google} disabled={busy} onClick={() => onCreate({ kind: 'google' })}>
            {t('authContinueWithGoogle')}
          </button>
          <button type="button" className={auth.apple} disabled={busy} onClick={() => onCreate({ kind: 'apple' })}>
            {t('authContinueWithApple')}
          </button>
          <div className={auth.divider}>
            <span>{t('customVocabOr')}</span>
          </div>
        </div>
      )}
      <form className={auth.form} onSubmit={submit} autoComplete="on" data-allow-autofill="true">
        <p className={auth.formHeading}>{t('onboardingV2AuthEmail')}</p>
        <label className={styles.field}>
          {t('authEmailLabel')}
          <input
            type="email"
            name="email"
            autoComplete="email"
            data-allow-autofill="true"
            value={email}
            onChange={(event) => setEmail(event.target.value)}
          />
        </label>
        <label className={styles.field}>
          <span>
            {t('authPasswordLabel')} <span className={styles.fieldHint}>· {t('onboardingV2AuthPasswordHint')}</span>
          </span>
          <input
            type="password"
            name="password"
            autoComplete="new-password"
            data-allow-autofill="true"
            value={password}
            onChange={(event) => setPassword(event.target.value)}
          />
        </label>
        {error && (
          <p className={styles.error} role="alert">
            {error}
          </p>
        )}
        <button type="submit" className={`${styles.primary} ${auth.create}`} data-action="create-account" disabled={!ready || busy}>
          {busy ? t('authSigningIn') : t('onboardingV2AuthCreate')}
        </button>
      </form>
      <p className={auth.terms}>
        {splitTagged(t('onboardingV2AuthTerms'), ['terms', 'privacy']).map((part, i) =>
          part.tag ? (
            <ExternalLink key={i} href={LINKS[part.tag]} className={auth.link}>
              {part.text}
            </ExternalLink>
          ) : (
            <span key={i}>{part.text}</span>
          ),
        )}
      </p>
    </div>
  );
}

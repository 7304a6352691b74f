import { useEffect, useRef, useState, type FormEvent, type ReactNode } from 'react';
import { BUILD_CONFIG } from '../../base/config/buildConfig';
import { useStrings } from '../../base/i18n/strings';
import { splitTagged } from '../../base/i18n/taggedText';
import type { AuthMode } from '../../base/routes/queryParams';
import { useService } from '../../base/services/ServicesProvider';
import { ExternalLink } from '../../base/ui/ExternalLink';
import { Icon } from '../../base/ui/Icon';
import { SESSION } from '../../learner';
import { useCloudCapabilities } from './cloudCapabilities';
import { AppleMark, GoogleMark } from './providerMarks';
import { emailPreCheck, providerPreCheck, resetPreCheck, signInErrorKey, type SignInAttempt } from './signInRules';
import styles from './SignInScreen.module.css';

type Panel = 'providers' | 'email' | 'reset';

interface Props {
  mode: AuthMode;
  onModeChange: (mode: AuthMode) => void;
  onBack: () => void;
}

/** The page does not scroll as a whole while the sign-in screen is shown. */
function useFixedPage(): void {
  useEffect(() => {
    const previous = document.body.style.overflow;
    document.body.style.overflow = 'hidden';
    return () => {
      document.body.style.overflow = previous;
    };
  }, []);
}

/** The sign-in screen: account creation or sign-in, with Google and Apple where a cloud is configured. */
export function SignInScreen({ mode, onModeChange, onBack }: Props) {
  const { t } = useStrings();
  const session = useService(SESSION);
  const capabilities = useCloudCapabilities();
  useFixedPage();
  const federated = capabilities?.federatedSignIn === true;

  const [panel, setPanel] = useState<Panel>('providers');
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');
  const [confirmation, setConfirmation] = useState('');
  const [showPassword, setShowPassword] = useState(false);
  const [agreed, setAgreed] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState<SignInAttempt | null>(null);
  const [resetSentTo, setResetSentTo] = useState<string | null>(null);
  /** Set synchronously, so a second press before the next render starts nothing. */
  const running = useRef(false);

  useEffect(() => {
    setAgreed(false);
    setError(null);
  }, [mode]);

  // Without Google and Apple there is only the e-mail panel.
  const shownPanel: Panel = !federated && panel === 'providers' ? 'email' : panel;
  const creating = mode === 'create';

  async function attempt(kind: SignInAttempt, work: () => Promise<unknown>): Promise<void> {
    if (running.current) return;
    running.current = true;
    setBusy(kind);
    setError(null);
    try {
      const result = await work();
      if ((kind === 'google' || kind === 'apple') && !result) setError('authErrorCancelled');
    } catch (failure) {
      setError(signInErrorKey(kind, mode, failure, { providerHints: federated }));
    } finally {
      running.current = false;
      setBusy(null);
    }
  }

  function withProvider(kind: 'google' | 'apple'): void {
    const problem = providerPreCheck(mode, agreed);
    if (problem) return setError(problem);
    void attempt(kind, () => (kind === 'google' ? session.signInWithGoogle() : session.signInWithApple()));
  }

  function submitEmail(event: FormEvent): void {
    event.preventDefault();
    const problem = emailPreCheck({ mode, email, password, confirmation, agreed });
    if (problem) return setError(problem);
    void attempt('email', () => (creating ? session.signUpWithEmail(email, password) : session.signInWithEmail(email, password)));
  }

  function submitReset(event: FormEvent): void {
    event.preventDefault();
    const problem = resetPreCheck(email);
    if (problem) return setError(problem);
    void attempt('reset', async () => {
      await session.resetPassword(email);
      setResetSentTo(email.trim());
    });
  }

  const label = (kind: SignInAttempt, idle: string) => (busy === kind ? t(kind === 'reset' ? 'chatSending' : 'authSigningIn') : idle);
  const disabled = busy !== null;

  const agreement: ReactNode = (
    <label className={styles.agreement}>
      <input type="checkbox" checked={agreed} onChange={(event) => setAgreed(event.target.checked)} />
      <span>
        {splitTagged(t('authEulaAgreement'), ['privacy', 'terms']).map((part, index) =>
          part.tag === null ? (
            <span key={index}>{part.text}</span>
          ) : (
            <ExternalLink key={index} className={styles.link} href={part.tag === 'privacy' ? BUILD_CONFIG.privacyPolicyUrl : BUILD_CONFIG.termsUrl}>
              {part.text}
            </ExternalLink>
          ),
        )}
      </span>
    </label>
  );

  const errorAlert = error && (
    <p className={styles.error} role="alert">
      {t(error)}
    </p>
  );

  const divider = (
    <div className={styles.divider}>
      <span>{t('customVocabOr')}</span>
    </div>
  );

  return (
    <main className={styles.page} data-screen="sign-in" data-mode={mode}>
      <div className={styles.card}>
        <header className={styles.header}>
          <img className={styles.logo} src="/images/logo.svg" alt="" />
          <span className={styles.brand}>Orvana</span>
        </header>

        {shownPanel === 'reset' ? (
          <>
            <h1 className={styles.title}>{t('authResetPassword')}</h1>
            {capabilities && !capabilities.passwordResetEmail ? (
              <p className={styles.subtitle}>{t('authLocalResetUnavailable')}</p>
            ) : resetSentTo ? (
              <>
                <p className={styles.subtitle}>{t('authCheckYourEmailForAResetLink')}</p>
                <p className={styles.sent} role="status">
                  {t('authPasswordResetSent', { email: resetSentTo })}
                </p>
              </>
            ) : (
              <form className={styles.form} onSubmit={submitReset} noValidate>
                <p className={styles.subtitle}>{t('authEnterYourEmailToReceiveAPassword')}</p>
                <label className={styles.field}>
                  <span>{t('authEmailLabel')}</span>
                  <input className={styles.input} type="email" name="email" autoComplete="email" data-allow-autofill="true" value={email} onChange={(event) => setEmail(event.target.value)} />
                </label>
                <button type="submit" className={styles.primary} disabled={disabled}>
                  {label('reset', t('authSendResetLink'))}
                </button>
              </form>
            )}
            {errorAlert}
            <button type="button" className={styles.textButton} onClick={() => (setPanel('email'), setError(null), setResetSentTo(null))}>
              {t('authBackToSignIn')}
            </button>
          </>
        ) : (
          <>
            <h1 className={styles.title}>{t(creating ? 'authCreateAccountTitle' : 'authSignInTitle')}</h1>
            <p className={styles.subtitle}>
              {t(creating ? (federated ? 'authCreateAccountSubtitle' : 'authCreateAccountLocalSubtitle') : 'authSignInSubtitle')}
            </p>

            {shownPanel === 'providers' ? (
              <div className={styles.form}>
                <button type="button" className={styles.google} disabled={disabled} onClick={() => withProvider('google')}>
                  <GoogleMark className={styles.mark} />
                  {label('google', t(creating ? 'authContinueWithGoogle' : 'authSignInWithGoogle'))}
                </button>
                <button type="button" className={styles.apple} disabled={disabled} onClick={() => withProvider('apple')}>
                  <AppleMark className={styles.mark} />
                  {label('apple', t(creating ? 'authContinueWithApple' : 'authSignInWithApple'))}
                </button>
                {creating && agreement}
                {divider}
                <button type="button" className={styles.secondary} disabled={disabled} onClick={() => (setPanel('email'), setError(null))}>
                  <Icon name="mail" />
                  {t(creating ? 'authSignUpWithEmail' : 'authSignInWithEmail')}
                </button>
              </div>
            ) : (
              <form className={styles.form} onSubmit={submitEmail} noValidate>
                <label className={styles.field}>
                  <span>{t('authEmailLabel')}</span>
                  <input className={styles.input} type="email" name="email" autoComplete="email" data-allow-autofill="true" value={email} onChange={(event) => setEmail(event.target.value)} />
                </label>
                <label className={styles.field}>
                  <span>{t('authPasswordLabel')}</span>
                  <span className={styles.passwordRow}>
                    <input
                      className={styles.input}
                      type={showPassword && !creating ? 'text' : 'password'}
                      name="password"
                      autoComplete={creating ? 'new-password' : 'current-password'}
                      data-allow-autofill="true"
                      value={password}
                      onChange={(event) => setPassword(event.target.value)}
                    />
                    {!creating && (
                      <button type="button" className={styles.reveal} aria-label={t(showPassword ? 'authHidePassword' : 'authShowPassword')} onClick={() => setShowPassword(!showPassword)}>
                        <Icon name={showPassword ? 'visibility_off' : 'visibility'} />
                      </button>
                    )}
                  </span>
                </label>
                {creating && (
                  <label className={styles.field}>
                    <span>{t('authConfirmPassword')}</span>
                    <input className={styles.input} type="password" name="confirm-password" autoComplete="new-password" data-allow-autofill="true" value={confirmation} onChange={(event) => setConfirmation(event.target.value)} />
                  </label>
                )}
                {creating && agreement}
                <button type="submit" className={styles.primary} disabled={disabled}>
                  {label('email', t(creating ? 'authCreateAccountTitle' : 'authSignInTitle'))}
                </button>
                {!creating && (
                  <button type="button" className={styles.textButton} onClick={() => (setPanel('reset'), setError(null))}>
                    {t('authForgotYourPassword')}
                  </button>
                )}
                {federated && (
                  <>
                    {divider}
                    <button type="button" className={styles.secondary} disabled={disabled} onClick={() => (setPanel('providers'), setError(null))}>
                      {t(creating ? 'authContinueWithGoogleOrApple' : 'authSignInWithGoogleOrApple')}
                    </button>
                  </>
                )}
              </form>
            )}
            {errorAlert}

            <button type="button" className={styles.textButton} disabled={disabled} onClick={() => onModeChange(creating ? 'signIn' : 'create')}>
              {t(creating ? 'authExistingUserButton' : 'authNoAccountButton')}
            </button>
            {capabilities?.dataStaysOnDevice && (
              <p className={styles.local}>
                <Icon name="computer" />
                {t('authLocalDataNotice')}
              </p>
            )}
          </>
        )}

        <button type="button" className={styles.back} disabled={disabled} onClick={onBack}>
          <Icon name="arrow_back" />
          {t('authBackToLanding')}
        </button>
      </div>
    </main>
  );
}

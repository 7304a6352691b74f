import { useState } from 'react';
import { popupCredentialJson } from '../../cloud';
import { useStrings } from '../../base/i18n/strings';
import { AppleMark, GoogleMark } from '../session/providerMarks';
import { callbackAddress, popupErrorKey, type SignInPageParams } from './signInPageParams';
import styles from './SignInPage.module.css';

/**
 * The page the desktop app opens in the learner's browser: one provider button, whose popup
 * sign-in ends by sending the browser back to the app's listener with the credential.
 */
export function SignInPage({ params, goTo }: { params: SignInPageParams; goTo: (address: string) => void }) {
  const { t } = useStrings();
  const [error, setError] = useState<string | null>(params.done || params.valid ? null : 'authErrorFailed');
  const [running, setRunning] = useState(false);
  const provider = params.provider;

  async function signIn(): Promise<void> {
    if (!provider || running) return;
    setRunning(true);
    setError(null);
    try {
      const credential = await popupCredentialJson(provider);
      if (!credential) throw new Error('No credential returned.');
      goTo(callbackAddress(params.port, params.state, credential));
    } catch (failure) {
      console.error('Browser sign-in failed:', failure);
      setError(popupErrorKey(failure));
      setRunning(false);
    }
  }

  return (
    <main className={styles.page}>
      <div className={styles.card}>
        <img className={styles.logo} src="/images/logo.svg" alt="" />
        <h1 className={styles.brand}>Orvana</h1>
        {params.done ? (
          <p className={styles.message} role="status">
            {t('authDesktopReturnToApp')}
          </p>
        ) : (
          params.valid &&
          provider && (
            <button type="button" className={provider === 'google' ? styles.google : styles.apple} disabled={running} onClick={() => void signIn()}>
              {provider === 'google' ? <GoogleMark className={styles.mark} /> : <AppleMark className={styles.mark} />}
              {running ? t('authSigningIn') : t(provider === 'google' ? 'authSignInWithGoogle' : 'authSignInWithApple')}
            </button>
          )
        )}
        {error && (
          <p className={styles.error} role="alert">
            {t(error)}
          </p>
        )}
      </div>
    </main>
  );
}

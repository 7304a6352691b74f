import { useSyncExternalStore } from 'react';
import { onboardingHeroImage } from '../../boot/prePaint';
import { LANGUAGES } from '../../../base/i18n/registry';
import { useLanguage, useStrings } from '../../../base/i18n/strings';
import shared from './Onboarding.module.css';
import styles from './Landing.module.css';

const subscribeResize = (onChange: () => void) => {
  window.addEventListener('resize', onChange);
  return () => window.removeEventListener('resize', onChange);
};

/** The hero picture for this window, the same one the start page preloaded. */
function useHeroImage(): string {
  return useSyncExternalStore(subscribeResize, () =>
    onboardingHeroImage(window.innerWidth, window.innerHeight, window.matchMedia('(pointer: coarse)').matches),
  );
}

export function Landing({ onStart, onSignIn }: { onStart: () => void; onSignIn: () => void }) {
  const { t } = useStrings();
  const { selectedLanguage, setSelectedLanguage } = useLanguage();
  const hero = useHeroImage();
  return (
    <main className={styles.landing} data-step="landing">
      <img className={styles.hero} src={hero} alt="" fetchPriority="high" />
      <header className={styles.top}>
        <span className={styles.wordmark}>Orvana</span>
        <label className={styles.language}>
          <span>{t('onboardingV2LanguageLabel')}</span>
          <select value={selectedLanguage.code} onChange={(event) => setSelectedLanguage(event.target.value)}>
            {LANGUAGES.map((language) => (
              <option key={language.code} value={language.code}>
                {language.nativeName}
              </option>
            ))}
          </select>
        </label>
      </header>
      <div className={styles.content}>
        <div className={styles.accentRule} />
        <h1 className={styles.title}>{t('onboardingV2HeroTitle')}</h1>
        <p className={styles.subtitle}>{t('onboardingV2HeroSubtitle')}</p>
        <button type="button" className={`${shared.primary} ${styles.start}`} data-action="continue" onClick={onStart}>
          {t('onboardingV2GetStarted')}
        </button>
        <button type="button" className={styles.signIn} data-action="sign-in" onClick={onSignIn}>
          {t('onboardingV2SignIn')}
        </button>
      </div>
    </main>
  );
}

import styles from './Frame.module.css';

/** The boot splash: the logo centred on the surface, as the start page shows it before the app. */
export function Splash() {
  return (
    <div className={styles.splash} data-screen="splash">
      <img src="/images/logo.svg" alt="" width={192} height={192} />
    </div>
  );
}

import { Component, type ErrorInfo, type ReactNode } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { isModuleLoadError, reloadPageAfterModuleError } from '../boot/moduleReload';
import styles from './ErrorScreen.module.css';

export interface ErrorTexts {
  title: string;
  message: string;
  reload: string;
}

/** The English texts, for the outer boundary that sits above the interface strings. */
export const ENGLISH_ERROR_TEXTS: ErrorTexts = {
  title: 'Something went wrong',
  message: 'The app encountered an unexpected problem. Reload it to continue.',
  reload: 'Reload app',
};

export function ErrorScreen({ texts }: { texts: ErrorTexts }) {
  return (
    <div className={styles.screen} role="alert">
      <div className={styles.content}>
        <h1 className={styles.title}>{texts.title}</h1>
        <p className={styles.message}>{texts.message}</p>
        <button type="button" className={styles.reload} onClick={() => window.location.replace('/')}>
          {texts.reload}
        </button>
      </div>
    </div>
  );
}

interface BoundaryProps {
  children: ReactNode;
  fallback: ReactNode;
}

interface BoundaryState {
  failed: boolean;
  /** A module that failed to load: blank while the page reloads, unless the reload rule declined. */
  awaitingReload: boolean;
}

/**
 * Catches an error that escapes a screen. A screen module that failed to load reloads the page
 * once per 10 seconds (blank meanwhile); anything else shows the error screen.
 */
export class ErrorBoundary extends Component<BoundaryProps, BoundaryState> {
  override state: BoundaryState = { failed: false, awaitingReload: false };

  static getDerivedStateFromError(error: unknown): BoundaryState {
    return { failed: true, awaitingReload: isModuleLoadError(error) };
  }

  override componentDidCatch(error: unknown, info: ErrorInfo): void {
    if (this.state.awaitingReload && reloadPageAfterModuleError()) return;
    this.setState({ awaitingReload: false });
    console.error('An error escaped a screen:', error, info.componentStack);
  }

  override render(): ReactNode {
    if (!this.state.failed) return this.props.children;
    return this.state.awaitingReload ? null : this.props.fallback;
  }
}

/** The inner boundary's screen, in the interface language. */
export function LocalizedErrorScreen() {
  const { t } = useStrings();
  return <ErrorScreen texts={{ title: t('fatalErrorTitle'), message: t('fatalErrorMessage'), reload: t('fatalErrorReload') }} />;
}

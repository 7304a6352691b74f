import { isModuleLoadError, reloadPageAfterModuleError } from './moduleReload';

/** Rejections from the attestation service's own timers: noise, not failures of the app. */
export function isAttestationTimeout(reason: unknown): boolean {
  const text = typeof reason === 'string' ? reason : (reason as { message?: unknown } | null)?.message;
  return typeof text === 'string' && (text === 'Timeout (u)' || text.includes('reCAPTCHA Timeout'));
}

interface Options {
  reloadAfterModuleError?: () => boolean;
  log?: Pick<Console, 'warn'>;
}

/** Suppresses the attestation timeouts and applies the reload-once rule to failed module loads. */
export function installErrorFilters(win: Window, { reloadAfterModuleError = () => reloadPageAfterModuleError(win), log = console }: Options = {}): () => void {
  const onRejection = (event: PromiseRejectionEvent) => {
    if (isAttestationTimeout(event.reason)) {
      event.preventDefault();
      log.warn('Ignored an attestation timeout:', event.reason);
    } else if (isModuleLoadError(event.reason)) {
      reloadAfterModuleError();
    }
  };
  const onError = (event: ErrorEvent) => {
    if (isModuleLoadError(event.error ?? event.message)) reloadAfterModuleError();
  };
  win.addEventListener('unhandledrejection', onRejection);
  win.addEventListener('error', onError);
  return () => {
    win.removeEventListener('unhandledrejection', onRejection);
    win.removeEventListener('error', onError);
  };
}

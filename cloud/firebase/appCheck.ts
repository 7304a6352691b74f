import type { FirebaseApp } from 'firebase/app';
import * as fac from 'firebase/app-check';
import type { AppCheckService } from '../contract';
import { CloudError } from '../errors';

/** App Check with the reCAPTCHA v3 provider, started on first use and kept for the page's life. */
export class FirebaseAppCheckAdapter implements AppCheckService {
  private instance: fac.AppCheck | null = null;

  constructor(
    private readonly app: FirebaseApp,
    private readonly siteKey: string | undefined,
  ) {}

  get enabled(): boolean {
    return Boolean(this.siteKey);
  }

  async getToken(forceRefresh = false): Promise<string> {
    return (await fac.getToken(this.start(), forceRefresh)).token;
  }

  /** Starts App Check when a site key is configured, before SDK services that pick it up once (the model). */
  activate(): void {
    if (this.siteKey) this.start();
  }

  private start(): fac.AppCheck {
    if (!this.siteKey) throw new CloudError('appCheck/not-configured', 'App Check needs a site key in the build configuration.');
    this.instance ??= fac.initializeAppCheck(this.app, {
      provider: new fac.ReCaptchaV3Provider(this.siteKey),
      isTokenAutoRefreshEnabled: true,
    });
    return this.instance;
  }
}

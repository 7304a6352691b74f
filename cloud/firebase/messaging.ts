import type { FirebaseApp } from 'firebase/app';
import * as fm from 'firebase/messaging';
import type { MessagingService, PushMessage, Unsubscribe } from '../contract';
import { CloudError } from '../errors';

/** Cloud Messaging for web push, through the SDK unchanged; it needs the web push key. */
export class FirebaseMessagingAdapter implements MessagingService {
  private instance: fm.Messaging | null = null;

  constructor(
    private readonly app: FirebaseApp,
    private readonly webPushKey: string | undefined,
  ) {}

  isSupported(): Promise<boolean> {
    return fm.isSupported();
  }

  async getToken(): Promise<string> {
    if (!this.webPushKey) throw new CloudError('messaging/no-web-push-key', 'Push messages need a web push key in the build configuration.');
    return fm.getToken(await this.messaging(), { vapidKey: this.webPushKey });
  }

  async deleteToken(): Promise<boolean> {
    return fm.deleteToken(await this.messaging());
  }

  onMessage(handler: (message: PushMessage) => void): Unsubscribe {
    let stopped = false;
    let stop: Unsubscribe = () => undefined;
    void this.messaging().then(
      (messaging) => {
        if (stopped) return;
        stop = fm.onMessage(messaging, (payload) =>
          handler({ title: payload.notification?.title, body: payload.notification?.body, data: payload.data ?? {} }),
        );
      },
      () => undefined,
    );
    return () => {
      stopped = true;
      stop();
    };
  }

  private async messaging(): Promise<fm.Messaging> {
    if (!(await fm.isSupported())) throw new CloudError('messaging/unsupported-browser', 'This window does not support push messages.');
    this.instance ??= fm.getMessaging(this.app);
    return this.instance;
  }
}

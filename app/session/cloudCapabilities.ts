import { useEffect, useState } from 'react';
import type { CloudCapabilities } from '../../cloud';
import { startSessionService } from './session';

/** What the cloud in use offers (other sign-in providers, reset e-mails); null until it answers. */
export function useCloudCapabilities(): CloudCapabilities | null {
  const [capabilities, setCapabilities] = useState<CloudCapabilities | null>(null);
  useEffect(() => {
    let current = true;
    startSessionService()
      .capabilities()
      .then(
        (value) => current && setCapabilities(value),
        (error: unknown) => console.warn('The account service could not be opened:', error),
      );
    return () => {
      current = false;
    };
  }, []);
  return capabilities;
}

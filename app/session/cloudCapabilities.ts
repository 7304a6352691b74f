import { useEffect, useState } from 'react';
import { useService } from '../../base/services/ServicesProvider';
import type { CloudCapabilities } from '../../cloud';
import { SESSION } from '../../learner';

/** What the cloud in use offers (other sign-in providers, reset e-mails); null until it answers. */
export function useCloudCapabilities(): CloudCapabilities | null {
  const session = useService(SESSION);
  const [capabilities, setCapabilities] = useState<CloudCapabilities | null>(null);
  useEffect(() => {
    let current = true;
    session.capabilities().then(
      (value) => current && setCapabilities(value),
      (error: unknown) => console.warn('The account service could not be opened:', error),
    );
    return () => {
      current = false;
    };
  }, [session]);
  return capabilities;
}

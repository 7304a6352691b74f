import { clearModelKey, hostFetch, modelServiceStatus, setModelBase, setModelKey, type DesktopBridge } from '../../utils/desktopShell';
import type { ModelServiceHost } from './modelService';

/** The model service's host side over the desktop bridge. */
export function desktopModelHost(bridge: DesktopBridge): ModelServiceHost {
  return {
    status: () => modelServiceStatus(bridge),
    setBase: (base) => setModelBase(bridge, base),
    setKey: (key) => setModelKey(bridge, key),
    clearKey: () => clearModelKey(bridge),
    fetch: (url, init) => hostFetch(bridge, url, init),
  };
}

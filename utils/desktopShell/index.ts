import { desktopBridge } from './bridge';
import { installDragBand } from './dragBand';
import { syncTitleBarColor } from './titleBarSync';
import { applyWindowControls } from './windowControls';

export { desktopBridge, isDesktopShell } from './bridge';
export type { DesktopBridge, WindowControls } from './bridge';
export { bytesToBase64 } from './base64';
export { clearModelKey, hostFetch, modelServiceStatus, setModelBase, setModelKey } from './modelService';
export type { HostRequestInit, ModelKeyStore, ModelServiceStatus } from './modelService';

let started = false;

/** Wires the page to the desktop host once: geometry, title-bar colour and the drag band. */
export async function startDesktopIntegration(): Promise<void> {
  const bridge = desktopBridge();
  if (!bridge || started) return;
  started = true;
  try {
    let bandHeight = 0;
    bridge.listen('window-controls', (payload) => {
      bandHeight = applyWindowControls(payload);
    });
    // The start page asked already, before the first paint; ask here only when it could not.
    bandHeight = applyWindowControls(await (window.__ORVANA_BOOT__?.windowControls ?? bridge.invoke('window_controls')));
    if (!navigator.userAgent.includes('Mac')) syncTitleBarColor(bridge);
    installDragBand(bridge, () => bandHeight);
  } catch (error) {
    console.warn('Desktop window setup failed.', error);
  }
}

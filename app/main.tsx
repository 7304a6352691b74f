import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './appearance/theme.css';
import { App } from './App';
import { startAppearanceService } from './appearance/appearance';
import { installAutofillGuard } from './boot/autofill';
import { installErrorFilters } from './boot/errorFilters';
import { startLanguageService } from '../base/i18n/strings';
import { startSessionService } from './session/session';
import { registeredLearnerDuties, startBackgroundDuties } from './shell/backgroundDuties';
import { connectivity } from '../base/shell/connectivity';
import { startDesktopIntegration } from '../utils/desktopShell';
import { warmUserOfflineCache } from '../content';

startDesktopIntegration();
const root = document.getElementById('root');
if (!root) throw new Error('Could not find root element to mount to');

// The application-wide services, each available to those after it.
const session = startSessionService();
startAppearanceService();
startLanguageService();
createRoot(root).render(
  <StrictMode>
    <App />
  </StrictMode>,
);

installErrorFilters(window);
installAutofillGuard(document);
startBackgroundDuties({ session, network: connectivity(), warm: warmUserOfflineCache, duties: registeredLearnerDuties });

// End-to-end tests reach page services through these; they stay out of the main bundle.
if (navigator.webdriver) void import('./automation/automationHooks').then((hooks) => hooks.installAutomationHooks());

import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './appearance/theme.css';
import { startLearnerLifecycle } from '../base/services/learnerLifecycle';
import { CONNECTIVITY } from '../base/shell/connectivity';
import { SESSION } from '../learner';
import { startDesktopIntegration } from '../utils/desktopShell';
import { App } from './App';
import { installAutofillGuard } from './boot/autofill';
import { installErrorFilters } from './boot/errorFilters';
import { createAppServices } from './services';

startDesktopIntegration();
const root = document.getElementById('root');
if (!root) throw new Error('Could not find root element to mount to');

const { services, learnerScoped } = createAppServices(window);
createRoot(root).render(
  <StrictMode>
    <App services={services} />
  </StrictMode>,
);

installErrorFilters(window);
installAutofillGuard(document);
startLearnerLifecycle({ session: services.get(SESSION), network: services.get(CONNECTIVITY), services: learnerScoped });

// End-to-end tests reach page services through these; they stay out of the main bundle.
if (navigator.webdriver) void import('./automation/automationHooks').then((hooks) => hooks.installAutomationHooks(services));

import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './appearance/theme.css';
import { App } from './App';
import { startAppearanceService } from './appearance/appearance';
import { startLanguageService } from './i18n/strings';
import { startDesktopIntegration } from '../utils/desktopShell';
import { startCatalogService } from '../course/catalog';

// The appearance goes first so that the title bar starts in the page's surface colour.
startAppearanceService();
startLanguageService();
startCatalogService();
createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
startDesktopIntegration();
// End-to-end tests reach page services through these; they stay out of the main bundle.
if (navigator.webdriver) void import('./automation/automationHooks').then((hooks) => hooks.installAutomationHooks());

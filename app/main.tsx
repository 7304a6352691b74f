import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './appearance/theme.css';
import { App } from './App';
import { startAppearanceService } from './appearance/appearance';
import { startLanguageService } from './i18n/strings';
import { startDesktopIntegration } from '../utils/desktopShell';

// The appearance goes first so that the title bar starts in the page's surface colour.
startAppearanceService();
startLanguageService();
createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
startDesktopIntegration();

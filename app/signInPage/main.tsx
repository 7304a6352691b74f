// The browser sign-in page's entry (desktop-sign-in.html): it runs in the learner's browser, so
// its language comes from the address and nothing is stored there.
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import '../appearance/theme.css';
import { isSupportedLanguage } from '../../base/i18n/registry';
import { startLanguageService } from '../../base/i18n/strings';
import { SETTINGS_KEYS } from '../../base/settings/keys';
import { createSettingsStore, memoryArea } from '../../base/settings/settingsStore';
import { SignInPage } from './SignInPage';
import { readSignInPageParams } from './signInPageParams';

const params = readSignInPageParams(location.search);
const area = memoryArea();
area.setItem(SETTINGS_KEYS.LANGUAGE_CODE, isSupportedLanguage(params.lang) ? params.lang! : 'en');
startLanguageService(createSettingsStore([() => area]));

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <SignInPage params={params} goTo={(address) => location.replace(address)} />
  </StrictMode>,
);

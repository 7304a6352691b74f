// The browser sign-in page's entry (desktop-sign-in.html): it runs in the learner's browser, so
// its language comes from the address and nothing is stored there.
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import '../appearance/theme.css';
import { createLanguageService } from '../../base/i18n/languageService';
import { isSupportedLanguage } from '../../base/i18n/registry';
import { LANGUAGE } from '../../base/i18n/strings';
import { createServiceRegistry } from '../../base/services/registry';
import { ServicesProvider } from '../../base/services/ServicesProvider';
import { SETTINGS_KEYS } from '../../base/settings/keys';
import { createSettingsStore, memoryArea } from '../../base/settings/settingsStore';
import { SignInPage } from './SignInPage';
import { readSignInPageParams } from './signInPageParams';

const params = readSignInPageParams(location.search);
const area = memoryArea();
area.setItem(SETTINGS_KEYS.LANGUAGE_CODE, isSupportedLanguage(params.lang) ? params.lang! : 'en');
// The page's one service: the interface language, on settings it keeps in memory only.
const services = createServiceRegistry();
services.provide(LANGUAGE, createLanguageService({ settings: createSettingsStore([() => area]) }));

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <ServicesProvider services={services}>
      <SignInPage params={params} goTo={(address) => location.replace(address)} />
    </ServicesProvider>
  </StrictMode>,
);

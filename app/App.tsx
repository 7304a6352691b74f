import { BrowserRouter } from 'react-router';
import type { Services } from '../base/services/registry';
import { ServicesProvider } from '../base/services/ServicesProvider';
import { ENGLISH_ERROR_TEXTS, ErrorBoundary, ErrorScreen, LocalizedErrorScreen } from './frame/ErrorScreen';
import { OverlayHost } from './frame/OverlayHost';
import { AppRoutes } from './routes/AppRoutes';

/** The screen container: the English error screen outside, the services, the localized error screen, then routes and overlays. */
export function App({ services }: { services: Services }) {
  return (
    <ErrorBoundary fallback={<ErrorScreen texts={ENGLISH_ERROR_TEXTS} />}>
      <ServicesProvider services={services}>
        <ErrorBoundary fallback={<LocalizedErrorScreen />}>
          <BrowserRouter>
            <AppRoutes />
            <OverlayHost />
          </BrowserRouter>
        </ErrorBoundary>
      </ServicesProvider>
    </ErrorBoundary>
  );
}

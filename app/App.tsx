import { BrowserRouter } from 'react-router';
import { ENGLISH_ERROR_TEXTS, ErrorBoundary, ErrorScreen, LocalizedErrorScreen } from './frame/ErrorScreen';
import { OverlayHost } from './frame/OverlayHost';
import { AppRoutes } from './routes/AppRoutes';

/** The screen container: the English error screen outside, the localized one inside, then routes and overlays. */
export function App() {
  return (
    <ErrorBoundary fallback={<ErrorScreen texts={ENGLISH_ERROR_TEXTS} />}>
      <ErrorBoundary fallback={<LocalizedErrorScreen />}>
        <BrowserRouter>
          <AppRoutes />
          <OverlayHost />
        </BrowserRouter>
      </ErrorBoundary>
    </ErrorBoundary>
  );
}

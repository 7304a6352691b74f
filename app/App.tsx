import { useState } from 'react';
import { PointsToast } from '../community/points';
import { CustomizeDialog } from './appearance/CustomizeDialog';
import { useStrings } from './i18n/strings';

export function App() {
  const { t } = useStrings();
  const [customizing, setCustomizing] = useState(false);
  return (
    <main style={{ display: 'grid', placeItems: 'center', alignContent: 'center', gap: 24, height: '100%' }}>
      <h1 style={{ letterSpacing: '0.2em' }}>Orvana</h1>
      <button
        type="button"
        id="customize"
        onClick={() => setCustomizing(true)}
        style={{
          padding: '12px 20px',
          border: '1px solid var(--color-warm-white)',
          background: 'transparent',
          color: 'inherit',
          font: 'inherit',
          textTransform: 'uppercase',
          letterSpacing: '0.08em',
          cursor: 'pointer',
        }}
      >
        {t('searchSettingCustomizeThemeTitle')}
      </button>
      {customizing && <CustomizeDialog onClose={() => setCustomizing(false)} />}
      <PointsToast />
    </main>
  );
}

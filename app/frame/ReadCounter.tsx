import { useEffect, useState } from 'react';
import { readCounts, resetReadCounts, UNSCOPED } from '../../cloud';
import { useStrings } from '../../base/i18n/strings';
import { SETTINGS_KEYS } from '../../base/settings/keys';
import { useService } from '../../base/services/ServicesProvider';
import { SETTINGS } from '../../base/settings/settingsStore';
import styles from './ReadCounter.module.css';

/** The five read scopes with the most reads, "unscoped" left out. */
export function topReadScopes(byScope: Readonly<Record<string, number>>, count = 5): Array<[string, number]> {
  return Object.entries(byScope)
    .filter(([label]) => label !== UNSCOPED)
    .sort((a, b) => b[1] - a[1] || a[0].localeCompare(b[0]))
    .slice(0, count);
}

/** The developer read counter: cloud reads in total and by scope, refreshed every second. */
export function ReadCounter() {
  const { t } = useStrings();
  const settings = useService(SETTINGS);
  const [hidden, setHidden] = useState(() => settings.getRaw(SETTINGS_KEYS.HIDE_FIRESTORE_COUNTER) === 'true');
  const [counts, setCounts] = useState(readCounts);
  useEffect(() => {
    if (hidden) return;
    const timer = setInterval(() => setCounts(readCounts()), 1000);
    return () => clearInterval(timer);
  }, [hidden]);
  if (hidden) return null;
  return (
    <aside className={styles.counter} aria-label={t('readCounterTitle')}>
      <div className={styles.head}>
        <span>
          {t('readCounterTitle')}: {counts.total}
        </span>
        <button
          type="button"
          className={styles.button}
          aria-label={t('readCounterHide')}
          onClick={() => {
            settings.setRaw(SETTINGS_KEYS.HIDE_FIRESTORE_COUNTER, 'true');
            setHidden(true);
          }}
        >
          x
        </button>
      </div>
      <ul className={styles.labels}>
        {topReadScopes(counts.byScope).map(([label, reads]) => (
          <li key={label}>
            <span>{label}</span>
            <span>{reads}</span>
          </li>
        ))}
      </ul>
      <button
        type="button"
        className={styles.button}
        onClick={() => {
          resetReadCounts();
          setCounts(readCounts());
        }}
      >
        {t('readCounterReset')}
      </button>
    </aside>
  );
}

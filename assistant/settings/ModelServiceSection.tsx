import { useState } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { Icon } from '../../base/ui/Icon';
import { useModelCapabilities } from '../modelService/capabilities';
import { MODEL_SERVICE } from '../modelService/modelService';
import { ModelServiceForm } from './ModelServiceForm';
import styles from './ModelService.module.css';

/**
 * The learner's own model service in the Preferences: what is connected, and the form to change
 * it. A build that has Orvana's cloud model has nothing to set here.
 */
export function ModelServiceSection() {
  const { t } = useStrings();
  const service = useService(MODEL_SERVICE);
  const { available, loaded, base } = useStore(service);
  const { source } = useModelCapabilities();
  const [open, setOpen] = useState(false);
  if (source === 'cloud') return null;

  const summary = base ? t('modelServiceConnectedTo', { address: base }) : t('modelServiceNoneConfigured');
  if (!available) {
    return (
      <div className={styles.row} data-section="model-service">
        <span className={styles.rowText}>
          <span className={styles.rowLabel}>{t('modelServiceTitle')}</span>
          <span className={styles.rowSubtitle}>{t('modelServiceDesktopOnly')}</span>
        </span>
      </div>
    );
  }
  return (
    <div data-section="model-service">
      <button type="button" className={styles.row} aria-expanded={open} disabled={!loaded} onClick={() => setOpen(!open)}>
        <span className={styles.rowText}>
          <span className={styles.rowLabel}>{t('modelServiceTitle')}</span>
          <span className={styles.rowSubtitle}>{summary}</span>
        </span>
        <Icon name={open ? 'expand_less' : 'expand_more'} />
      </button>
      {open && <ModelServiceForm />}
    </div>
  );
}

import { useStrings } from '../../base/i18n/strings';
import { Icon } from '../../base/ui/Icon';
import { PROBES, type Probe, type ProbeResult } from '../modelService/connectionTest';
import type { ModelServiceFailure } from '../modelErrors';
import styles from './ModelService.module.css';

const PROBE_LABELS: Record<Probe, string> = {
  chat: 'modelServiceProbeChat',
  json: 'modelServiceProbeJson',
  speech: 'modelServiceProbeSpeech',
  transcription: 'modelServiceProbeTranscription',
};

const FAILURE_TEXTS: Record<ModelServiceFailure | 'answer', string> = {
  key: 'modelServiceFailedKey',
  access: 'modelServiceFailedAccess',
  model: 'modelServiceFailedModel',
  endpoint: 'modelServiceFailedEndpoint',
  request: 'modelServiceFailedRequest',
  media: 'modelServiceFailedRequest',
  busy: 'modelServiceFailedBusy',
  timeout: 'modelServiceFailedTimeout',
  redirect: 'modelServiceFailedRedirect',
  unreachable: 'modelServiceFailedUnreachable',
  answer: 'modelServiceFailedAnswer',
};

const ICONS = { answered: 'check_circle', failed: 'error', 'not-set-up': 'remove', pending: 'pending' } as const;

/** One line per probe: what answered and how fast, why the others did not, and those still to come. */
export function ConnectionResults({ results }: { results: readonly ProbeResult[] }) {
  const { t } = useStrings();
  return (
    <ul className={styles.results} aria-live="polite">
      {PROBES.map((probe) => {
        const result = results.find((candidate) => candidate.probe === probe);
        const outcome = result?.outcome ?? 'pending';
        let text = t('modelServiceTesting');
        if (result?.outcome === 'answered') text = t('modelServiceAnsweredIn', { model: result.model, ms: result.latencyMs });
        else if (result?.outcome === 'failed') text = t(FAILURE_TEXTS[result.failure], { model: result.model });
        else if (result?.outcome === 'not-set-up') text = t('modelServiceNotSetUp');
        return (
          <li key={probe} className={styles.result} data-probe={probe} data-outcome={outcome} title={result?.outcome === 'failed' ? result.message : undefined}>
            <Icon name={ICONS[outcome]} />
            <span className={styles.resultLabel}>{t(PROBE_LABELS[probe])}</span>
            <span className={styles.resultText}>{text}</span>
          </li>
        );
      })}
    </ul>
  );
}

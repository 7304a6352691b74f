import { useId, useState, type FormEvent, type ReactNode } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { testConnection, type ProbeResult } from '../modelService/connectionTest';
import { baseAddressProblem, MODEL_SERVICE, type ModelServiceChanges, type ModelServiceState } from '../modelService/modelService';
import type { ServiceNames } from '../modelService/serviceNames';
import { ConnectionResults } from './ConnectionResults';
import styles from './ModelService.module.css';

type Work = 'saving' | 'removing' | 'testing';

function formOf({ base, names }: ModelServiceState): ModelServiceChanges {
  return { base, names, key: '' };
}

/** The string key of what keeps the form from being saved, or null. */
function formProblem({ base, names }: ModelServiceChanges): string | null {
  if (baseAddressProblem(base.trim())) return 'modelServiceAddressInvalid';
  if (base.trim() && !names.models.FLASH.trim()) return 'modelServiceModelRequired';
  return null;
}

function isSaved(form: ModelServiceChanges, state: ModelServiceState): boolean {
  return form.key === '' && form.base.trim() === state.base && JSON.stringify(form.names) === JSON.stringify(state.names);
}

interface FieldProps {
  label: string;
  value: string;
  onChange: (value: string) => void;
  placeholder?: string;
  hint?: string;
  type?: 'text' | 'password' | 'url';
  disabled: boolean;
  name: string;
  /** A button beside the input. */
  action?: ReactNode;
}

function Field({ label, value, onChange, placeholder, hint, type = 'text', disabled, name, action }: FieldProps) {
  const id = useId();
  return (
    <div className={styles.field}>
      <label htmlFor={id}>{label}</label>
      <div className={styles.control}>
        <input
          id={id}
          className={styles.input}
          type={type}
          name={name}
          value={value}
          placeholder={placeholder}
          disabled={disabled}
          autoComplete="off"
          spellCheck={false}
          onChange={(event) => onChange(event.target.value)}
        />
        {action}
      </div>
      {hint && <span className={styles.hint}>{hint}</span>}
    </div>
  );
}

/** The address, the model and voice names, the key and "Test connection". */
export function ModelServiceForm() {
  const { t } = useStrings();
  const service = useService(MODEL_SERVICE);
  const state = useStore(service);
  const [form, setForm] = useState(() => formOf(state));
  const [work, setWork] = useState<Work | null>(null);
  const [message, setMessage] = useState<{ error: boolean; text: string } | null>(null);
  const [results, setResults] = useState<ProbeResult[] | null>(null);
  const busy = work !== null;

  const setNames = (patch: Partial<ServiceNames>) => setForm((current) => ({ ...current, names: { ...current.names, ...patch } }));
  const setModel = (key: keyof ServiceNames['models']) => (value: string) =>
    setForm((current) => ({ ...current, names: { ...current.names, models: { ...current.names.models, [key]: value } } }));

  async function save(): Promise<boolean> {
    const problem = formProblem(form);
    if (problem) {
      setMessage({ error: true, text: t(problem) });
      return false;
    }
    setWork('saving');
    setMessage(null);
    try {
      await service.save(form);
      setForm(formOf(service.getState()));
      setMessage({ error: false, text: t('modelServiceSaved') });
      return true;
    } catch (error) {
      console.warn('Failed to save the model service settings:', error);
      setMessage({ error: true, text: t('modelServiceSaveFailed') });
      return false;
    } finally {
      setWork(null);
    }
  }

  async function removeKey(): Promise<void> {
    setWork('removing');
    try {
      await service.clearKey();
    } catch (error) {
      console.warn('Failed to remove the model service key:', error);
      setMessage({ error: true, text: t('modelServiceSaveFailed') });
    } finally {
      setWork(null);
    }
  }

  async function test(): Promise<void> {
    // What is tested is what is saved: the host only sends requests under the saved address.
    if (!isSaved(form, state) && !(await save())) return;
    setWork('testing');
    setResults([]);
    await testConnection(service, { onResult: (result) => setResults((current) => [...(current ?? []), result]) });
    setWork(null);
  }

  const onSubmit = (event: FormEvent) => {
    event.preventDefault();
    void save();
  };

  const keyStoreText = state.keyStore === 'secret-service' ? t('modelServiceKeyStoreSecretService') : t('modelServiceKeyStoreFile');
  return (
    // The form checks its own fields, with messages in the learner's language.
    <form className={styles.form} onSubmit={onSubmit} aria-busy={busy} noValidate>
      <p className={styles.intro}>{t('modelServiceIntro')}</p>
      <Field name="base" type="url" label={t('modelServiceAddress')} hint={t('modelServiceAddressHint')} placeholder="http://127.0.0.1:8080/v1" value={form.base} disabled={busy} onChange={(base) => setForm((current) => ({ ...current, base }))} />
      <Field name="model" label={t('modelServiceModel')} hint={t('modelServiceModelHint')} value={form.names.models.FLASH} disabled={busy} onChange={setModel('FLASH')} />
      <div className={styles.pair}>
        <Field name="lightModel" label={t('modelServiceLightModel')} placeholder={t('modelServiceSameAsModel')} value={form.names.models.FLASH_LITE_PREVIEW} disabled={busy} onChange={setModel('FLASH_LITE_PREVIEW')} />
        <Field name="videoModel" label={t('modelServiceVideoModel')} placeholder={t('modelServiceSameAsModel')} value={form.names.models.HYDROGEN} disabled={busy} onChange={setModel('HYDROGEN')} />
      </div>
      <Field
        name="key"
        type="password"
        label={t('modelServiceApiKey')}
        placeholder={state.keyStored ? t('modelServiceKeyStored') : t('modelServiceKeyOptional')}
        hint={keyStoreText}
        value={form.key}
        disabled={busy}
        onChange={(key) => setForm((current) => ({ ...current, key }))}
        action={
          state.keyStored && (
            <button type="button" className={styles.secondary} disabled={busy} onClick={() => void removeKey()}>
              {t('modelServiceRemoveKey')}
            </button>
          )
        }
      />
      <Field name="speechModel" label={t('modelServiceSpeechModel')} placeholder={t('modelServiceNotOffered')} value={form.names.speechModel} disabled={busy} onChange={(speechModel) => setNames({ speechModel })} />
      <div className={styles.pair}>
        <Field name="femaleVoice" label={t('modelServiceFemaleVoice')} placeholder={t('modelServiceServiceDefault')} value={form.names.femaleVoice} disabled={busy} onChange={(femaleVoice) => setNames({ femaleVoice })} />
        <Field name="maleVoice" label={t('modelServiceMaleVoice')} placeholder={t('modelServiceServiceDefault')} value={form.names.maleVoice} disabled={busy} onChange={(maleVoice) => setNames({ maleVoice })} />
      </div>
      <Field name="transcriptionModel" label={t('modelServiceTranscriptionModel')} placeholder={t('modelServiceNotOffered')} value={form.names.transcriptionModel} disabled={busy} onChange={(transcriptionModel) => setNames({ transcriptionModel })} />

      {message && (
        <p className={message.error ? styles.error : styles.status} role={message.error ? 'alert' : 'status'}>
          {message.text}
        </p>
      )}
      <div className={styles.actions}>
        <button type="submit" className={styles.primary} disabled={busy}>
          {t('modelServiceSave')}
        </button>
        {(state.base || form.base.trim()) && (
          <button type="button" className={styles.secondary} disabled={busy} data-action="test-connection" onClick={() => void test()}>
            {work === 'testing' ? t('modelServiceTesting') : t('modelServiceTest')}
          </button>
        )}
      </div>
      {results && <ConnectionResults results={results} />}
    </form>
  );
}

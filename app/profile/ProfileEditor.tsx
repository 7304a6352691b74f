import { useState } from 'react';
import { MODEL_CAPABILITIES } from '../../assistant';
import { useLanguage, useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { SHELL } from '../../base/shell/shellState';
import { Icon } from '../../base/ui/Icon';
import { DeleteUserAccountError, SESSION, type LearnerDocument } from '../../learner';
import { AUDIO, MicrophoneError, microphoneErrorKey, startMicrophoneRecording, type MicrophoneRecording } from '../../practice/audio';
import { OVERLAYS } from '../frame/overlays';
import { DialogFrame } from './DialogFrame';
import { PROFILE_ASSISTANT, type FollowUpQuestion } from './profileAssistant';
import { hasProfileChanges, profileChanges, splitThaiName, type EditableProfile } from './profileEdits';
import styles from './ProfileDialog.module.css';

/** A spoken note about the learner's life is short. */
const VOICE_NOTE_LIMIT_MS = 15_000;

type Work = 'processing' | 'personalizing' | 'saving' | 'deleting' | 'translating' | 'recording' | 'transcribing';

const DELETE_MESSAGES: Record<string, string> = {
  'requires-recent-login': 'profileDeleteRequiresRecentLogin',
  'partial-account-deletion': 'profileDeletePartial',
};

function initialForm(profile: LearnerDocument): EditableProfile {
  const [thaiFirst, thaiLast] = splitThaiName(profile.thaiName);
  return {
    firstName: profile.firstName ?? '',
    lastName: profile.lastName ?? '',
    thaiFirstName: profile.thaiFirstName || thaiFirst,
    thaiLastName: profile.thaiLastName || thaiLast,
    learnerPersonalContext: profile.learnerPersonalContext ?? '',
  };
}

/** The profile editor: names, Thai names and what the learner tells the conversation partner about their life. */
export function ProfileEditor({ profile, onDone }: { profile: LearnerDocument; onDone: () => void }) {
  const { t } = useStrings();
  const { selectedLanguage } = useLanguage();
  const session = useService(SESSION);
  const shell = useService(SHELL);
  const capabilities = useService(MODEL_CAPABILITIES);
  const { transcription } = useService(AUDIO);
  const assistant = useService(PROFILE_ASSISTANT);
  const overlays = useService(OVERLAYS);
  const [form, setForm] = useState(() => initialForm(profile));
  const [work, setWork] = useState<Work | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [notice, setNotice] = useState<string | null>(null);
  const [questions, setQuestions] = useState<FollowUpQuestion[] | null>(null);
  const [answers, setAnswers] = useState<Record<string, string>>({});
  const [confirmingDelete, setConfirmingDelete] = useState(false);
  const [recording, setRecording] = useState<MicrophoneRecording | null>(null);
  const locked = work !== null;

  const set = (field: keyof EditableProfile) => (value: string) => setForm((current) => ({ ...current, [field]: value }));

  /** The model features need the network, then a model service (for a voice note, one that transcribes); without either they say so. */
  function modelReady(needs: 'chat' | 'transcription' = 'chat'): boolean {
    setError(null);
    setNotice(null);
    if (!shell.requireOnline()) return false;
    if (capabilities.getState()[needs]) return true;
    setNotice(t('profileNeedsModelService'));
    return false;
  }

  async function save(context: string): Promise<void> {
    setWork('saving');
    try {
      await session.updateUserProfile({ ...profileChanges({ ...form, learnerPersonalContext: context }) });
      onDone();
    } catch (failure) {
      console.error('Failed to save profile:', failure);
      setError(t('profileSaveFailed'));
      setWork(null);
    }
  }

  async function onSave(): Promise<void> {
    setError(null);
    if (!hasProfileChanges(profile, profileChanges(form))) {
      onDone();
      return;
    }
    const context = form.learnerPersonalContext.trim();
    const firstContext = !profile.learnerPersonalContext && context !== '';
    if (firstContext && capabilities.getState().chat) {
      setWork('processing');
      try {
        const asked = await assistant.followUpQuestions(context, selectedLanguage.name);
        if (asked.length > 0) {
          setQuestions(asked);
          setWork(null);
          return;
        }
      } catch (failure) {
        // Without follow-up questions the learner's own text is saved as written.
        console.warn('Follow-up questions failed:', failure);
      }
    }
    await save(context);
  }

  async function onContinue(): Promise<void> {
    const context = form.learnerPersonalContext.trim();
    setWork('personalizing');
    let combined = context;
    try {
      const given = (questions ?? []).map((question) => ({ question: question.question, answer: (answers[question.id] ?? '').trim() })).filter((entry) => entry.answer);
      combined = await assistant.synthesizeContext(context, given);
    } catch (failure) {
      console.warn('Context synthesis failed; saving the text as written:', failure);
    }
    await save(combined);
  }

  async function writeInThai(): Promise<void> {
    if (!modelReady()) return;
    setWork('translating');
    try {
      const names = await assistant.thaiNames(form.firstName.trim(), form.lastName.trim());
      setForm((current) => ({ ...current, thaiFirstName: names.firstNameThai, thaiLastName: names.lastNameThai }));
    } catch (failure) {
      setError(failure instanceof Error ? failure.message : String(failure));
    } finally {
      setWork(null);
    }
  }

  async function toggleRecording(): Promise<void> {
    if (recording) {
      recording.stop();
      return;
    }
    if (!modelReady('transcription')) return;
    try {
      const started = await startMicrophoneRecording(VOICE_NOTE_LIMIT_MS);
      setRecording(started);
      setWork('recording');
      const { blob: audio } = await started.result;
      setRecording(null);
      setWork('transcribing');
      const text = await transcription.transcribe(audio);
      if (text) setForm((current) => ({ ...current, learnerPersonalContext: [current.learnerPersonalContext.trim(), text].filter(Boolean).join(' ') }));
    } catch (failure) {
      setError(failure instanceof MicrophoneError ? t(microphoneErrorKey(failure)) : failure instanceof Error ? failure.message : String(failure));
    } finally {
      setRecording(null);
      setWork(null);
    }
  }

  async function deleteAccount(): Promise<void> {
    setWork('deleting');
    setError(null);
    try {
      await session.deleteAccount();
      overlays.closeProfile();
    } catch (failure) {
      console.error('Failed to delete account:', failure);
      setError(t(failure instanceof DeleteUserAccountError ? (DELETE_MESSAGES[failure.code] ?? 'profileDeleteFailed') : 'profileDeleteFailed'));
      setWork(null);
    }
  }

  const waiting = work === 'processing' ? t('profileProcessingYourResponse') : work === 'personalizing' ? t('profilePersonalizingYourExperience') : null;

  if (questions) {
    return (
      <DialogFrame title={t('profileAFewQuickQuestions')} locked={locked} onClose={onDone}>
        <div className={styles.questions}>
          {questions.map((question) => (
            <fieldset key={question.id} className={styles.question}>
              <legend>{question.question}</legend>
              {question.type === 'chips' ? (
                <div className={styles.chips}>
                  {question.options.map((option) => (
                    <button
                      key={option}
                      type="button"
                      className={styles.chip}
                      aria-pressed={answers[question.id] === option}
                      disabled={locked}
                      onClick={() => setAnswers((current) => ({ ...current, [question.id]: current[question.id] === option ? '' : option }))}
                    >
                      {option}
                    </button>
                  ))}
                </div>
              ) : (
                <input className={styles.input} value={answers[question.id] ?? ''} disabled={locked} onChange={(event) => setAnswers((current) => ({ ...current, [question.id]: event.target.value }))} />
              )}
            </fieldset>
          ))}
        </div>
        {waiting && <p className={styles.notice} role="status">{waiting}</p>}
        {error && <p className={styles.error} role="alert">{error}</p>}
        <div className={styles.footer}>
          <button type="button" className={styles.secondary} disabled={locked} onClick={() => void save(form.learnerPersonalContext.trim())}>
            {t('profileSkipForNow')}
          </button>
          <button type="button" className={styles.primary} disabled={locked} onClick={() => void onContinue()}>
            {t('continue')}
          </button>
        </div>
      </DialogFrame>
    );
  }

  const field = (name: keyof EditableProfile, label: string, lang?: string) => (
    <label className={styles.field}>
      <span>{label}</span>
      <input className={styles.input} lang={lang} value={form[name]} disabled={locked} onChange={(event) => set(name)(event.target.value)} />
    </label>
  );

  return (
    <DialogFrame title={t('editProfile')} locked={locked} onClose={onDone}>
      <div className={styles.fields}>
        {field('firstName', t('profileFirstName'))}
        {field('lastName', t('profileLastName'))}
        {field('thaiFirstName', t('profileThaiFirstName'), 'th')}
        {field('thaiLastName', t('profileThaiLastName'), 'th')}
      </div>
      <button type="button" className={styles.textButton} disabled={locked} data-action="write-in-thai" onClick={() => void writeInThai()}>
        <Icon name="translate" />
        <span>{t('profileWriteInThai')}</span>
      </button>
      <label className={styles.field}>
        <span>{t('profilePersonalContext')}</span>
        <span className={styles.hint}>{t('profilePersonalContextHint')}</span>
        <textarea className={styles.textarea} rows={5} value={form.learnerPersonalContext} disabled={locked} onChange={(event) => set('learnerPersonalContext')(event.target.value)} />
      </label>
      <button
        type="button"
        className={styles.textButton}
        disabled={locked && !recording}
        aria-pressed={recording !== null}
        data-action="speak"
        onClick={() => void toggleRecording()}
      >
        <Icon name={recording ? 'stop_circle' : 'mic'} />
        <span>{t('profileSpeakInstead')}</span>
      </button>
      {waiting && <p className={styles.notice} role="status">{waiting}</p>}
      {notice && <p className={styles.notice} role="status">{notice}</p>}
      {error && <p className={styles.error} role="alert">{error}</p>}

      {confirmingDelete ? (
        <section className={styles.danger} aria-labelledby="delete-account-title">
          <h3 id="delete-account-title" className={styles.dangerTitle}>
            {t('profileDeleteAccountTitle')}
          </h3>
          <p>{t('profileDeleteAccountMessage')}</p>
          <div className={styles.footer}>
            <button type="button" className={styles.secondary} disabled={locked} onClick={() => setConfirmingDelete(false)}>
              {t('profileKeepAccount')}
            </button>
            <button type="button" className={styles.dangerButton} disabled={locked} data-action="confirm-delete" onClick={() => void deleteAccount()}>
              {work === 'deleting' ? t('profileDeleting') : t('profileDeleteAccountConfirm')}
            </button>
          </div>
        </section>
      ) : (
        <div className={styles.footer}>
          <button type="button" className={styles.deleteLink} disabled={locked} data-action="delete-account" onClick={() => setConfirmingDelete(true)}>
            {t('profileDeleteAccount')}
          </button>
          <span className={styles.spacer} />
          <button type="button" className={styles.secondary} disabled={locked} onClick={onDone}>
            {t('profileCancel')}
          </button>
          <button type="button" className={styles.primary} disabled={locked} data-action="save-profile" onClick={() => void onSave()}>
            {work === 'saving' ? t('profileSaving') : t('profileSave')}
          </button>
        </div>
      )}
    </DialogFrame>
  );
}

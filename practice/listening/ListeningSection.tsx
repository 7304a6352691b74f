import { useEffect, useState } from 'react';
import { useModelCapabilities, type ModelCapabilities } from '../../assistant';
import { resolveLanguage } from '../../base/i18n/registry';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { SETTINGS } from '../../base/settings/settingsStore';
import { Icon } from '../../base/ui/Icon';
import { POINTS, POINTS_TOASTS } from '../../community/points';
import type { Lesson } from '../../course/lesson';
import { useSession } from '../../learner';
import { getChineseDisplayMode } from '../../vocabulary/thaiDisplay';
import { AUDIO, startMicrophoneRecording } from '../audio';
import { ComprehensionPanel } from './ComprehensionPanel';
import { DialoguePanel } from './DialoguePanel';
import { createListeningSession, type ListeningSession } from './listeningSession';
import { LISTENING } from './listeningService';
import styles from './ListeningSection.module.css';
import { SpeakingPanel } from './SpeakingPanel';

/**
 * A lesson's listening and speaking: a fresh dialogue with questions and a phrase to say when a
 * model is configured; otherwise the lesson's own phrase to record and hear back. It starts over
 * whenever the model services or the interface language change.
 */
export function ListeningSection({ lesson }: { lesson: Lesson }) {
  const capabilities = useModelCapabilities();
  const { languageCode } = useStrings();
  const { chat, speech, transcription } = capabilities;
  return <ListeningPractice key={`${languageCode} ${chat} ${speech} ${transcription}`} lesson={lesson} capabilities={capabilities} languageCode={languageCode} />;
}

function ListeningPractice({ lesson, capabilities, languageCode }: { lesson: Lesson; capabilities: ModelCapabilities; languageCode: string }) {
  const { user, userProfile } = useSession();
  const service = useService(LISTENING);
  const audio = useService(AUDIO);
  const points = useService(POINTS);
  const toasts = useService(POINTS_TOASTS);
  const settings = useService(SETTINGS);
  const [session] = useState(() =>
    createListeningSession({
      lesson,
      languageCode,
      learner: userProfile,
      uid: user?.uid ?? null,
      capabilities,
      service,
      dialogueAudioFor: audio.dialogueAudioFor,
      chineseMode: resolveLanguage(languageCode).features.chinesePhonetics ? getChineseDisplayMode(settings) : 'off',
      annotate: audio.annotateRomanizations,
      addPoints: points.addPoints,
      showPoints: toasts.showPoints,
      record: (maxMs) => startMicrophoneRecording(maxMs),
      createPlayer: () => new Audio(),
    }),
  );
  useEffect(() => {
    session.open();
    return session.close;
  }, [session]);

  return (
    <div className={styles.section} data-section="listeningSpeaking" data-mode={session.mode}>
      {session.mode === 'generated' ? <GeneratedPractice session={session} capabilities={capabilities} /> : <CoursePractice session={session} />}
    </div>
  );
}

function NeedsModelLine() {
  const { t } = useStrings();
  return (
    <p className={styles.note} data-line="needs-model">
      <Icon name="info" />
      {t('listeningNeedsModelService')}
    </p>
  );
}

/** Without a model: the lesson's own phrase to record and hear back, where it has one, and one line. */
function CoursePractice({ session }: { session: ListeningSession }) {
  if (session.mode === 'none') return <NeedsModelLine />;
  return (
    <SpeakingPanel session={session}>
      <NeedsModelLine />
    </SpeakingPanel>
  );
}

function GeneratedPractice({ session, capabilities }: { session: ListeningSession; capabilities: ModelCapabilities }) {
  const { t } = useStrings();
  const { loading, loadError } = useStore(session);
  if (loading) {
    return (
      <p className={styles.loading} role="status" data-state="loading">
        <span className={styles.spinner} aria-hidden="true" />
        {t('listeningLoadingPractice')}
      </p>
    );
  }
  if (loadError) {
    return (
      <div className={styles.failed} role="alert" data-state="failed">
        <h3 className={styles.heading}>{t('listeningCouldNotLoadPractice')}</h3>
        <p>{t(loadError.key, loadError.params)}</p>
        <button type="button" className={styles.primary} data-action="retry" onClick={session.retry}>
          <Icon name="refresh" />
          {t('tryAgain')}
        </button>
      </div>
    );
  }
  return (
    <>
      <DialoguePanel session={session} speech={capabilities.speech} />
      <ComprehensionPanel session={session} />
      <SpeakingPanel session={session}>
        {!session.analyses && (
          <p className={styles.note} data-line="needs-transcription">
            <Icon name="info" />
            {t('listeningScoringNeedsTranscription')}
          </p>
        )}
      </SpeakingPanel>
    </>
  );
}

import type { ReactNode } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useStore } from '../../base/services/useStore';
import { Icon } from '../../base/ui/Icon';
import type { ListeningSession } from './listeningSession';
import styles from './ListeningSection.module.css';
import { PlayToggle } from './PlayToggle';
import { SpeakingFeedbackPanel } from './SpeakingFeedbackPanel';

/** The phrase to say, the record button, the learner's recording to play back, and the feedback. */
export function SpeakingPanel({ session, children }: { session: ListeningSession; children?: ReactNode }) {
  const { t } = useStrings();
  const { phrase, recording, analysing, recordingError, stoppedAtLimit, recordedAudio, feedback } = useStore(session);
  const { failure } = useStore(session.playback);
  if (!phrase) return null;
  const read = phrase.type === 'read';
  return (
    <section className={styles.card} aria-labelledby="listening-speaking" data-part="speaking">
      <h3 id="listening-speaking" className={styles.heading}>
        {t('listeningSpeaking')}
      </h3>
      <p className={styles.instruction}>{t(read ? 'listeningReadAloud' : 'listeningRespondInThai')}</p>
      <div className={styles.phrase} data-phrase>
        {read && (
          <p lang="th" className={styles.phraseThai}>
            {phrase.thai}
          </p>
        )}
        <p className={styles.guide} data-guide>
          {phrase.guide}
        </p>
      </div>
      {feedback ? (
        <SpeakingFeedbackPanel feedback={feedback} onTryAgain={session.tryAgain} />
      ) : (
        <div className={styles.recorder}>
          <button
            type="button"
            className={recording ? `${styles.record} ${styles.recordingNow}` : styles.record}
            data-action={recording ? 'stop-recording' : 'record'}
            disabled={analysing}
            onClick={() => void session.toggleRecording()}
          >
            {recording ? <span className={styles.pulse} aria-hidden="true" /> : <Icon name="mic" />}
            {t(recording ? 'listeningStop' : 'listeningRecord')}
          </button>
          {recordedAudio && (
            <div className={styles.player} data-part="own-recording">
              <PlayToggle playback={session.playback} playLabel="listeningPlayRecording" pauseLabel="listeningPauseRecording" name="play-recording" />
              <span className={styles.playerLabel}>{t('listeningYourRecording')}</span>
            </div>
          )}
          <p className={styles.status} role="status">
            {recording ? t('listeningRecording') : analysing ? t('listeningAnalyzing') : stoppedAtLimit ? t('listeningRecordingStoppedAtLimit') : ''}
          </p>
        </div>
      )}
      {recordingError && (
        <p className={styles.error} role="alert" data-error={recordingError.key}>
          {t(recordingError.key, recordingError.params)}
        </p>
      )}
      {failure && (
        <p className={styles.error} role="alert">
          {t('listeningRecordingUnplayable')}
        </p>
      )}
      {children}
    </section>
  );
}

import { useStrings } from '../../base/i18n/strings';
import { useStore } from '../../base/services/useStore';
import { Icon } from '../../base/ui/Icon';
import { localizedText } from '../../course/lesson';
import type { ListeningSession } from './listeningSession';
import styles from './ListeningSection.module.css';
import { PlayToggle } from './PlayToggle';

/**
 * The dialogue: a play button with the text behind a disclosure, or, without a speech service,
 * the text itself and the line that says why.
 */
export function DialoguePanel({ session, speech }: { session: ListeningSession; speech: boolean }) {
  const { t, languageCode } = useStrings();
  const { exercise, audioLoading, audioError } = useStore(session);
  const { status, failure } = useStore(session.dialogue);
  if (!exercise) return null;
  const lines = (
    <ol className={styles.lines} data-dialogue-text>
      {exercise.conversation.map(({ speaker, line }, index) => (
        <li key={index} className={styles.line}>
          <span className={styles.speaker}>{speaker}</span>
          <span lang="th" className={styles.thai}>
            {localizedText(line, languageCode)}
          </span>
        </li>
      ))}
    </ol>
  );
  return (
    <section className={styles.card} aria-labelledby="listening-dialogue" data-part="dialogue">
      <h3 id="listening-dialogue" className={styles.heading}>
        {t('listeningDialogue')}
      </h3>
      {speech ? (
        <>
          <div className={styles.player}>
            <PlayToggle playback={session.dialogue} playLabel="listeningPlayDialogue" pauseLabel="listeningPauseDialogue" loading={audioLoading} name="play-dialogue" />
            <span className={styles.playerLabel} role="status">
              {audioLoading ? t('listeningLoadingAudio') : t(status === 'playing' ? 'listeningPauseDialogue' : 'listeningPlayDialogue')}
            </span>
          </div>
          {audioError && (
            <p className={styles.error} role="alert">
              {t(audioError.key, audioError.params)}{' '}
              <button type="button" className={styles.link} data-action="retry-audio" onClick={session.retryAudio}>
                {t('listeningRetryAudio')}
              </button>
            </p>
          )}
          {failure === 'playback' && (
            <p className={styles.error} role="alert">
              {t('listeningPlaybackFailed')}
            </p>
          )}
          {failure === 'load' && (
            <p className={styles.error} role="alert">
              {t('listeningAudioLoadFailed')}
            </p>
          )}
          <details className={styles.transcript}>
            <summary>{t('listeningShowDialogueText')}</summary>
            {lines}
          </details>
        </>
      ) : (
        <>
          {lines}
          <p className={styles.note} data-line="needs-speech">
            <Icon name="info" />
            {t('audioNeedsSpeechService')}
          </p>
        </>
      )}
    </section>
  );
}

import { useStrings } from '../../base/i18n/strings';
import { Icon } from '../../base/ui/Icon';
import { shownScore, type SpeakingAspect, type SpeakingFeedback } from './speakingFeedback';
import styles from './ListeningSection.module.css';
import { useFocusOnArrival } from './useFocusOnArrival';

const ASPECT_LABELS: Record<SpeakingAspect, string> = {
  pronunciation: 'listeningPronunciation',
  fluency: 'listeningFluency',
  tone: 'listeningTone',
};

/** The model's judgement of a recording: scores with their notes and one recommendation, or why it could not judge. */
export function SpeakingFeedbackPanel({ feedback, onTryAgain }: { feedback: SpeakingFeedback; onTryAgain(): void }) {
  const { t } = useStrings();
  const panel = useFocusOnArrival<HTMLDivElement>();
  const tryAgain = (
    <button type="button" className={styles.secondary} data-action="try-again-speaking" onClick={onTryAgain}>
      <Icon name="refresh" />
      {t('tryAgain')}
    </button>
  );
  if (!feedback.isRecognizable) {
    return (
      <div ref={panel} tabIndex={-1} className={styles.feedback} data-feedback="unrecognized" role="status">
        <h4 className={styles.feedbackTitle}>{t('listeningUnableToAnalyze')}</h4>
        <p>{feedback.reasoning || t('listeningNotAnAttempt')}</p>
        {tryAgain}
      </div>
    );
  }
  return (
    <div ref={panel} tabIndex={-1} className={styles.feedback} data-feedback="scored" role="status">
      <div className={styles.feedbackHeader}>
        <h4 className={styles.feedbackTitle}>{t('listeningSpeakingFeedback')}</h4>
        <p className={styles.score} data-score>
          {t('listeningScoreOutOfFive', { score: shownScore(feedback).toFixed(1) })}
        </p>
      </div>
      {feedback.overallFeedback && <p>{feedback.overallFeedback}</p>}
      {feedback.transcript !== null && (
        <p className={styles.note}>
          {t('listeningHeard', { transcript: feedback.transcript })} {t('listeningTranscriptOnly')}
        </p>
      )}
      <dl className={styles.aspects}>
        {feedback.aspects.map(({ aspect, score, feedback: note }) => (
          <div key={aspect} className={styles.aspect} data-aspect={aspect}>
            <dt>
              {t(ASPECT_LABELS[aspect])} <span className={styles.aspectScore}>{t('listeningScoreOutOfFive', { score })}</span>
            </dt>
            <dd>{note}</dd>
          </div>
        ))}
      </dl>
      {feedback.keyRecommendation && (
        <div className={styles.recommendation}>
          <h5>{t('listeningKeyRecommendation')}</h5>
          <p>{feedback.keyRecommendation}</p>
        </div>
      )}
      {tryAgain}
    </div>
  );
}

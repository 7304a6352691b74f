import { useNavigate } from 'react-router';
import { useStrings } from '../../base/i18n/strings';
import { PATHS } from '../../base/routes/paths';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { DialogPanel } from '../../base/ui/DialogPanel';
import { weeklyPoints } from '../../learner';
import { ABILITY } from '../ability';
import styles from './ProgressDialog.module.css';
import { useHomeLearner } from './useHomeLearner';
import { weeklyActivity } from './weeklyActivity';

const ENGAGEMENT_LABELS = { intensive: 'intensiveLearner', dedicated: 'dedicatedLearner', regular: 'regularLearner', casual: 'casualLearner' } as const;

/** The learner's progress analysis from the ability estimate: level, skills, engagement and what to do next. */
export function ProgressDialog({ onClose }: { onClose: () => void }) {
  const { t } = useStrings();
  const { learner } = useHomeLearner();
  const navigate = useNavigate();
  const ability = useService(ABILITY);
  const { abilityContext: context, compactContext } = useStore(ability);
  if (!context) return null;
  const { estimatedCEFR: cefr, skills, engagement } = context;
  const weeks = Object.keys(weeklyPoints(learner)).length > 0 ? weeklyActivity(weeklyPoints(learner)) : null;
  const tiles = [
    { id: 'speaking', label: t('progressSpeaking'), value: `${skills.speaking.score}/100`, text: skills.speaking.description },
    { id: 'listening', label: t('progressListening'), value: `${skills.listening.score}/100`, text: skills.listening.description },
    { id: 'reading', label: t('readingThai'), value: `${skills.reading.thaiScript.score}/100`, text: skills.reading.description },
    { id: 'vocabulary', label: t('progressVocabulary'), value: `~${skills.vocabulary.estimatedKnownWords}`, text: t('homeEstimatedWordsKnown') },
  ];
  return (
    <DialogPanel title={t('myProgress')} onClose={onClose} classes={{ backdrop: styles.backdrop, panel: styles.panel, title: styles.title }}>
      <p className={styles.subtitle}>{t('languageAbilityAnalysis')}</p>
      <section className={styles.level} data-progress="level">
        <h3>{t('estimatedCefrLevel')}</h3>
        <p className={styles.cefr}>
          {cefr.level} <span>({cefr.subLevel})</span>
        </p>
        <p className={styles.muted}>{ability.getCEFRLevelDescription(cefr.level)}</p>
      </section>
      <section>
        <h3>{t('progressSummary')}</h3>
        <p className={styles.summary}>{context.summary}</p>
      </section>
      <ul className={styles.tiles}>
        {tiles.map((tile) => (
          <li key={tile.id} data-skill-score={tile.id}>
            <span className={styles.tileLabel}>{tile.label}</span>
            <span className={styles.tileValue}>{tile.value}</span>
            <span className={styles.muted}>{tile.text}</span>
          </li>
        ))}
      </ul>
      <section>
        <h3>{t('engagement')}</h3>
        <p>{t(ENGAGEMENT_LABELS[engagement.engagementLevel])}</p>
        {weeks && (
          <div className={styles.weeks}>
            <span className={styles.muted}>{t('lessActive')}</span>
            {weeks.map((week, i) => (
              <span
                key={week?.week ?? `empty-${i}`}
                className={styles.week}
                data-level={week?.level ?? 'empty'}
                title={week ? t('homepagedesktopWeekValueValuePts', { week: week.week, points: week.points }) : t('homepagedesktopNoData')}
              >
                {week?.week}
              </span>
            ))}
            <span className={styles.muted}>{t('moreActive')}</span>
          </div>
        )}
        <dl className={styles.figures}>
          <div>
            <dd>{engagement.currentStreak}</dd>
            <dt>{t('dayStreak2')}</dt>
          </div>
          <div>
            <dd>{engagement.lessonsCompleted}</dd>
            <dt>{t('progressLessons')}</dt>
          </div>
          <div>
            <dd>{engagement.conversationTimeFormatted}</dd>
            <dt>{t('talkTime')}</dt>
          </div>
        </dl>
      </section>
      <button
        type="button"
        className={styles.dictionary}
        onClick={() => {
          onClose();
          navigate(PATHS.vocabulary);
        }}
      >
        <span>{t('myDictionary')}</span>
        <span className={styles.muted}>{t('viewAllWordsLearned', { count: context.knownVocabulary.length > 0 ? skills.vocabulary.estimatedKnownWords : 0 })}</span>
      </button>
      {context.topicsCovered.length > 0 && (
        <section>
          <h3>{t('homeTopicsCovered')}</h3>
          <p className={styles.muted}>{context.topicsCovered.join(' • ')}</p>
        </section>
      )}
      {context.recommendations.length > 0 && (
        <section>
          <h3>{t('recommendations')}</h3>
          <ul className={styles.recommendations}>
            {context.recommendations.map((recommendation) => (
              <li key={recommendation}>{recommendation}</li>
            ))}
          </ul>
        </section>
      )}
      <details className={styles.raw}>
        <summary>{t('viewRawContextData')}</summary>
        <pre>{compactContext}</pre>
      </details>
    </DialogPanel>
  );
}

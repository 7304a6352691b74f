import { useId } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { Icon } from '../../base/ui/Icon';
import { customLessonThreshold, useSession } from '../../learner';
import { isUnassigned, LESSON_THRESHOLDS, PERSONAL_VOCABULARY } from '../personal';
import styles from './Dialogs.module.css';

const PARAGRAPHS = ['customVocabExplainAdding', 'customVocabExplainPhotos', 'customVocabExplainCulture', 'customVocabExplainLessons'] as const;

/** The words waiting for the next lesson, and how many make one. */
function LessonProgress() {
  const { t } = useStrings();
  const personal = useService(PERSONAL_VOCABULARY);
  const waiting = useStore(personal).words.filter(isUnassigned).length;
  const threshold = customLessonThreshold(useSession().userProfile ?? {});
  const selectId = useId();
  return (
    <section className={styles.progressBox}>
      <h3 className={styles.subtitle}>{t('customVocabProgress')}</h3>
      <p className={styles.progressValue}>{t('customVocabProgressValue', { count: waiting, target: threshold })}</p>
      <div className={styles.progress} aria-hidden="true">
        <span style={{ width: `${Math.min(100, (waiting / threshold) * 100)}%` }} />
      </div>
      <p className={styles.muted}>{t('customVocabTargetHint')}</p>
      <div className={styles.thresholdRow}>
        <label htmlFor={selectId}>{t('customVocabCreateLessonEvery')}</label>
        <select id={selectId} className={styles.select} value={threshold} onChange={(event) => void personal.setLessonThreshold(Number(event.target.value))}>
          {LESSON_THRESHOLDS.map((count) => (
            <option key={count} value={count}>
              {t('customVocabThresholdOption', { count })}
            </option>
          ))}
        </select>
      </div>
    </section>
  );
}

/** How the Cloud Dictionary works; without a language model to write lessons, one line says so in place of the progress. */
export function AboutPanel({ onBack }: { onBack: () => void }) {
  const { t } = useStrings();
  const personal = useService(PERSONAL_VOCABULARY);
  return (
    <div className={styles.body} data-view="about">
      {personal.canReadWithModel() ? <LessonProgress /> : <p className={styles.note}>{t('customVocabNeedsModel')}</p>}
      {PARAGRAPHS.map((key) => (
        <p key={key} className={styles.text}>
          {t(key)}
        </p>
      ))}
      <div className={styles.buttons}>
        <button type="button" className={styles.secondary} onClick={onBack}>
          <Icon name="arrow_back" />
          {t('back')}
        </button>
      </div>
    </div>
  );
}

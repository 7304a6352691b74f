import { useState } from 'react';
import { Link } from 'react-router';
import { useStrings } from '../../base/i18n/strings';
import { pathTo, PATHS } from '../../base/routes/paths';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { Icon } from '../../base/ui/Icon';
import { localizedText } from '../../course/lesson';
import { testScores, type LearnerFields } from '../../learner';
import { LessonStatus } from '../../vocabulary/myDictionary/LessonStatus';
import { PERSONAL_VOCABULARY } from '../../vocabulary/personal';
import styles from './CourseUnits.module.css';
import { lessonSection } from './lessonSection';

/** The newest personal lessons shown until the learner asks for all of them. */
const NEWEST_SHOWN = 10;

interface Props {
  learner: LearnerFields;
  open: boolean;
  onToggle: () => void;
}

/** The learner's personal lessons as a unit of their own: tested ones first, the newest ten unless asked for all. */
export function PersonalLessonsUnit({ learner, open, onToggle }: Props) {
  const { t, translatePlural, languageCode } = useStrings();
  const { lessons } = useStore(useService(PERSONAL_VOCABULARY));
  const [showAll, setShowAll] = useState(false);
  const scores = testScores(learner);
  const tested = (id: string) => Object.hasOwn(scores, id);
  const ordered = [...lessons.filter((lesson) => tested(lesson.id)), ...lessons.filter((lesson) => !tested(lesson.id))];
  const shown = showAll ? ordered : ordered.slice(-NEWEST_SHOWN);
  return (
    <div className={styles.unit} data-unit="personal">
      <button
        type="button"
        className={styles.unitHeader}
        aria-expanded={open}
        onClick={() => {
          if (open) setShowAll(false);
          onToggle();
        }}
      >
        <Icon name="collections_bookmark" className={styles.personalIcon} />
        <span className={styles.unitTitle}>
          {t('personalVocabUnit')}
          <span className={styles.unitDescription}>{t('personalVocabUnitDescription')}</span>
        </span>
        <span className={styles.count}>{lessons.length}</span>
        <Icon name={open ? 'expand_less' : 'expand_more'} />
      </button>
      {open && (
        <div className={styles.unitBody}>
          <LessonStatus />
          {ordered.length === 0 ? (
            <p className={styles.empty}>{t('cloudDictionaryNoLessonsYet')}</p>
          ) : (
            <ol className={styles.lessons}>
              {shown.map((lesson) => (
                <li key={lesson.id}>
                  <Link className={styles.lesson} to={pathTo(PATHS.lesson, { lessonId: lesson.id }, { tab: lessonSection(lesson, learner) })} data-lesson={lesson.id} data-completed={tested(lesson.id)}>
                    <Icon name={tested(lesson.id) ? 'check_circle' : 'play_circle'} className={styles.mark} />
                    <span className={styles.lessonTitle}>{localizedText(lesson.title, languageCode)}</span>
                    <span className={styles.score}>
                      {translatePlural('wordsLabel', lesson.vocabulary.length)}
                      {tested(lesson.id) && ` · ${t('homeLessonScore', { score: Math.round(scores[lesson.id]!) })}`}
                    </span>
                  </Link>
                </li>
              ))}
            </ol>
          )}
          {ordered.length > NEWEST_SHOWN && (
            <button type="button" className={styles.more} onClick={() => setShowAll(!showAll)}>
              {t(showAll ? 'cloudDictionaryShowNewestLessons' : 'cloudDictionaryShowAllLessons')}
            </button>
          )}
        </div>
      )}
    </div>
  );
}

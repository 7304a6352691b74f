import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { Icon } from '../../base/ui/Icon';
import { customLessonThreshold, type LearnerFields } from '../../learner';
import { isUnassigned, PERSONAL_VOCABULARY } from '../../vocabulary/personal';
import card from './Card.module.css';
import styles from './ReviewCard.module.css';

/** Saving new words: how many wait for the next personal lesson, out of the lesson's size. */
export function AddWordsCard({ learner, onOpen }: { learner: LearnerFields; onOpen: () => void }) {
  const { t } = useStrings();
  const { words, status } = useStore(useService(PERSONAL_VOCABULARY));
  const waiting = status === 'ready' ? words.filter(isUnassigned).length : 0;
  return (
    <section className={`${card.card} ${styles.review}`} data-card="add-words">
      <button type="button" className={`${card.action} ${styles.row}`} data-action="add-words" onClick={onOpen}>
        <Icon name="library_add" className={styles.icon} />
        <span className={styles.texts}>
          <span className={styles.title}>{t('addCustomWord')}</span>
          {waiting > 0 && (
            <span className={card.muted} data-waiting>
              {waiting}/{customLessonThreshold(learner)}
            </span>
          )}
        </span>
        <Icon name="add" className={styles.go} />
      </button>
    </section>
  );
}

// The vocabulary section between runs: the mastery panel, the ways to start a run, and the
// lesson's words with their stars.
import { useEffect } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { SETTINGS } from '../../base/settings/settingsStore';
import { Icon } from '../../base/ui/Icon';
import { useStore } from '../../base/services/useStore';
import { isZhuyinMode } from '../../vocabulary/thaiDisplay';
import { lessonProgress, masteryPercent, seenWordCount, type ReviewSchedule } from '../../vocabulary/review';
import { localizedText, type Lesson } from '../lesson';
import { REVIEW_LESSON_ID } from '../lessonIds';
import type { FlashcardSession } from './flashcardSession';
import { isTypingTarget } from './keyTargets';
import { MasteryPanel } from './MasteryPanel';
import { romanizationOf } from './romanization';
import styles from './VocabularyOverview.module.css';

interface Props {
  lesson: Lesson;
  schedule: ReviewSchedule;
  session: FlashcardSession;
  focusWord: string | null;
  dialogOpen: boolean;
  onExport: () => void;
}

export function VocabularyOverview({ lesson, schedule, session, focusWord, dialogOpen, onExport }: Props) {
  const { t, translatePlural, languageCode } = useStrings();
  const settings = useService(SETTINGS);
  useStore(session);
  const words = lesson.vocabulary;
  const percent = masteryPercent(words, schedule);
  const hasStarred = words.some(({ thai }) => session.isStarred(thai));
  const fresh = percent === 100 || seenWordCount(words, schedule) === 0;
  const withZhuyin = isZhuyinMode(settings);

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== ' ' || dialogOpen || words.length === 0 || isTypingTarget(event.target, true)) return;
      event.preventDefault();
      void session.start(false);
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [dialogOpen, words.length, session]);

  useEffect(() => {
    if (!focusWord) return;
    document.querySelector(`[data-word="${CSS.escape(focusWord)}"]`)?.scrollIntoView({ block: 'center' });
  }, [focusWord]);

  return (
    <div className={styles.overview}>
      {lesson.id !== REVIEW_LESSON_ID && words.length > 0 && <MasteryPanel percent={percent} counts={lessonProgress(words, schedule)} />}
      <div className={styles.actions}>
        <button type="button" className={styles.start} disabled={words.length === 0} onClick={() => void session.start(false)} data-action="start-flashcards">
          <Icon name="style" />
          {t(fresh ? 'practiceFlashcards' : 'continuePracticing')}
        </button>
        {hasStarred && (
          <button type="button" className={styles.secondary} onClick={() => void session.start(true)} data-action="start-starred">
            <Icon name="star" />
            {t('vocabularyPracticeStarredFlashcardsOnly')}
          </button>
        )}
        <button type="button" className={styles.secondary} onClick={onExport} data-action="export-flashcards">
          <Icon name="ios_share" />
          {t('exportFlashcards')}
        </button>
      </div>
      <section className={styles.words} aria-labelledby="vocabulary-words">
        <header className={styles.wordsHeader}>
          <h2 id="vocabulary-words">
            {translatePlural('wordsLabel', words.length)}
          </h2>
          <span>{t('vocabularyTapToStar')}</span>
        </header>
        <ul className={styles.list}>
          {words.map((item) => {
            const starred = session.isStarred(item.thai);
            const focused = item.thai === focusWord;
            return (
              <li key={item.thai}>
                <button
                  type="button"
                  className={styles.row}
                  data-word={item.thai}
                  data-starred={starred}
                  data-focused={focused || undefined}
                  aria-pressed={starred}
                  aria-label={t('flashcardsStarWord', { word: item.thai })}
                  onClick={() => session.toggleStar(item.thai)}
                >
                  <span className={styles.thai} lang="th">
                    {item.thai}
                  </span>
                  <span className={styles.translation}>{localizedText(item.translations, languageCode)}</span>
                  <span className={styles.romanization}>{romanizationOf(item, withZhuyin)}</span>
                  <Icon name="star" className={styles.star} />
                </button>
              </li>
            );
          })}
        </ul>
      </section>
    </div>
  );
}

// A lesson's page until the lesson frame exists: its title, plain links to its four sections,
// the section the address names, and a way home. Sections that are not built yet say so.
import { useEffect, type ComponentType } from 'react';
import { Link, useNavigate } from 'react-router';
import { useStrings } from '../../base/i18n/strings';
import { pathTo, PATHS, type ScreenProps } from '../../base/routes/paths';
import { LESSON_TABS, lessonQuery, type LessonTab } from '../../base/routes/queryParams';
import { Icon } from '../../base/ui/Icon';
import { useSession } from '../../learner';
import { ListeningSection } from '../../practice/listening';
import { useLessonRoute } from '../catalogHooks';
import { VocabularySection } from '../flashcards';
import { localizedText, type Lesson } from '../lesson';
import { WorksheetSection } from '../worksheet/WorksheetSection';
import styles from './LessonScreen.module.css';

/** Each section's content; the sections still to come are null. */
const SECTIONS: Readonly<Record<LessonTab, ComponentType<{ lesson: Lesson; focusWord?: string | null }> | null>> = {
  vocabulary: VocabularySection,
  worksheet: WorksheetSection,
  listeningSpeaking: ListeningSection,
  test: null,
};

const SECTION_LABELS: Readonly<Record<LessonTab, string>> = {
  vocabulary: 'tabVocabulary',
  worksheet: 'tabWorksheet',
  listeningSpeaking: 'tabListeningSpeaking',
  test: 'tabTest',
};

export default function LessonScreen({ params, query }: ScreenProps<typeof PATHS.lesson>) {
  const { t, languageCode } = useStrings();
  const navigate = useNavigate();
  const { tab, word } = lessonQuery(query);
  const { user, userProfile } = useSession();
  const { lesson, loading } = useLessonRoute(params.lessonId, { userId: user?.uid ?? null, profile: userProfile });

  useEffect(() => {
    if (!loading && !lesson) navigate(PATHS.home, { replace: true });
  }, [loading, lesson, navigate]);

  if (!lesson) {
    return (
      <main className={styles.page} data-screen="lesson-loading">
        <p className={styles.loading} role="status">
          {t('loading')}
        </p>
      </main>
    );
  }

  const title = localizedText(lesson.title, languageCode);
  const Section = SECTIONS[tab];
  return (
    <main className={styles.page} data-screen="lesson" data-lesson={lesson.id}>
      <header className={styles.header}>
        <Link to={PATHS.home} replace className={styles.home} data-action="home">
          <Icon name="arrow_back" />
          {t('backToHome')}
        </Link>
        <h1 className={styles.title}>{lesson.isCustom ? title : t('lessonValueValue', { id: lesson.id, value: title })}</h1>
        <nav aria-label={t('lessonLessonSections')}>
          <ul className={styles.sections}>
            {LESSON_TABS.map((section) => (
              <li key={section}>
                <Link
                  to={pathTo(PATHS.lesson, { lessonId: lesson.id }, { tab: section })}
                  replace
                  className={styles.section}
                  aria-current={section === tab ? 'page' : undefined}
                  data-tab={section}
                >
                  {t(SECTION_LABELS[section])}
                </Link>
              </li>
            ))}
          </ul>
        </nav>
      </header>
      <div className={styles.content}>
        {Section ? (
          <Section key={lesson.id} lesson={lesson} focusWord={word} />
        ) : (
          <p className={styles.notReady} data-section={tab}>
            {t('notReadyMessage')}
          </p>
        )}
      </div>
    </main>
  );
}

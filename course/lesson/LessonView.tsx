// A lesson on its screen: the frame with the sections the lesson offers, starting at the one
// asked for (and back to it whenever the lesson or the request changes).
import { useMemo, useState, type ReactNode } from 'react';
import { useStrings } from '../../base/i18n/strings';
import type { LessonTab } from '../../base/routes/queryParams';
import { localizedText, type Lesson } from '../lesson';
import { LessonFrame } from './LessonFrame';
import { sectionsOf, shownSection } from './lessonSections';

interface Props {
  lesson: Lesson;
  initialSection: LessonTab;
  focusWord: string | null;
  onBack(): void;
  isReview?: boolean;
  subtitle?: string | null;
  actions?: ReactNode;
}

export function LessonView({ lesson, initialSection, focusWord, onBack, isReview = false, subtitle, actions }: Props) {
  const { t, languageCode } = useStrings();
  const sections = useMemo(() => sectionsOf(lesson), [lesson]);
  const [chosen, setChosen] = useState({ lesson, initialSection, section: initialSection });
  if (chosen.lesson !== lesson || chosen.initialSection !== initialSection) setChosen({ lesson, initialSection, section: initialSection });
  const shown = shownSection(sections, chosen.section);
  const title = localizedText(lesson.title, languageCode);
  const frameSections = useMemo(() => sections.map((section) => ({ id: section.id, label: t(section.labelKey), shortLabel: t(section.shortLabelKey) })), [sections, t]);

  return (
    <LessonFrame
      title={lesson.isCustom || isReview ? title : t('lessonValueValue', { id: lesson.id, value: title })}
      subtitle={subtitle}
      actions={actions}
      sections={frameSections}
      active={shown?.id ?? null}
      onSelect={(section) => setChosen((current) => ({ ...current, section: section as LessonTab }))}
      onBack={onBack}
    >
      {shown && <shown.Component lesson={lesson} focusWord={focusWord} isReview={isReview} onBack={onBack} />}
    </LessonFrame>
  );
}

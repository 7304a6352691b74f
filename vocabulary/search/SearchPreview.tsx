import { useEffect, useRef } from 'react';
import { useNavigate } from 'react-router';
import { useStrings } from '../../base/i18n/strings';
import { pathTo, PATHS } from '../../base/routes/paths';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { DialogPanel } from '../../base/ui/DialogPanel';
import { normalizeSearchText } from '../../content';
import { CATALOG } from '../../course/catalogService';
import { localizedText, type VocabularyItem } from '../../course/lesson';
import { DictionaryEntryView, dictionaryStrings } from '../dictionary';
import styles from './GlobalSearch.module.css';
import type { SearchHit } from './searchHits';

/** The lesson with this id and its unit, as the catalog holds them now. */
function useCatalogLesson(lessonId: string) {
  const { units, languageCode } = useStore(useService(CATALOG));
  const unit = units.find((candidate) => candidate.lessons.some((lesson) => lesson.id === lessonId));
  const lesson = unit?.lessons.find((candidate) => candidate.id === lessonId);
  return { lesson, unitTitle: unit ? localizedText(unit.title, languageCode) : '', languageCode };
}

function OpenLesson({ lessonId, word, onOpened }: { lessonId: string; word?: string; onOpened: () => void }) {
  const { t } = useStrings();
  const navigate = useNavigate();
  const open = () => {
    onOpened();
    navigate(pathTo(PATHS.lesson, { lessonId }, word ? { tab: 'vocabulary', word } : {}));
  };
  return (
    <button type="button" className={styles.open} onClick={open} data-action="open-lesson">
      {t('globalsearchOpenLesson', { lessonid: lessonId })}
    </button>
  );
}

/** A course word: what the lesson teaches and the way to it, above the word's dictionary entries. */
function LessonWordPreview({ hit, lessonId, onOpened }: { hit: SearchHit; lessonId: string; onOpened: () => void }) {
  const { t, languageCode: interfaceLanguage } = useStrings();
  const { lesson, languageCode } = useCatalogLesson(lessonId);
  const title = lesson ? localizedText(lesson.title, languageCode) : '';
  return (
    <DictionaryEntryView thai={hit.title} locale={interfaceLanguage}>
      <div className={styles.preview}>
        {hit.meaning && <p className={styles.previewMeaning}>{hit.meaning}</p>}
        <p className={styles.previewLine}>{[t('globalsearchLessonValue', { lessonid: lessonId }), title].filter(Boolean).join(' · ')}</p>
        <OpenLesson lessonId={lessonId} word={hit.title} onOpened={onOpened} />
      </div>
    </DictionaryEntryView>
  );
}

/** A saved word: as the learner saved it, and the way to My Dictionary, above the word's dictionary entries. */
function SavedWordPreview({ hit, onOpened }: { hit: SearchHit; onOpened: () => void }) {
  const { t, languageCode } = useStrings();
  const navigate = useNavigate();
  const open = () => {
    onOpened();
    navigate(PATHS.vocabulary);
  };
  return (
    <DictionaryEntryView thai={hit.title} locale={languageCode}>
      <div className={styles.preview}>
        {hit.romanization && <p className={styles.hitRomanization}>{hit.romanization}</p>}
        {hit.meaning && <p className={styles.previewMeaning}>{hit.meaning}</p>}
        <button type="button" className={styles.open} onClick={open} data-action="open-my-vocabulary">
          {t('globalsearchOpenMyVocabulary')}
        </button>
      </div>
    </DictionaryEntryView>
  );
}

const containsTerm = (item: VocabularyItem, meaning: string, terms: readonly string[]) =>
  terms.some((term) => {
    const needle = normalizeSearchText(term);
    return needle !== '' && [item.thai, item.phonetic, meaning].some((text) => normalizeSearchText(text).includes(needle));
  });

function LessonPreview({ lessonId, terms, onOpened }: { lessonId: string; terms: readonly string[]; onOpened: () => void }) {
  const { t } = useStrings();
  const { lesson, unitTitle, languageCode } = useCatalogLesson(lessonId);
  return (
    <div className={styles.preview}>
      <p className={styles.previewLine}>{[t('globalsearchLessonValue', { lessonid: lessonId }), unitTitle].filter(Boolean).join(' · ')}</p>
      {lesson && <p className={styles.previewTitle}>{localizedText(lesson.title, languageCode)}</p>}
      {lesson && lesson.vocabulary.length > 0 && (
        <ul className={styles.previewWords}>
          {lesson.vocabulary.map((item) => {
            const meaning = localizedText(item.translations, languageCode);
            return (
              <li key={item.thai} className={containsTerm(item, meaning, terms) ? styles.previewWordMatch : undefined}>
                <span className="thai">{item.thai}</span> <span className={styles.hitRomanization}>{item.phonetic}</span> {meaning}
              </li>
            );
          })}
        </ul>
      )}
      <OpenLesson lessonId={lessonId} onOpened={onOpened} />
    </div>
  );
}

/** The sheet a hit opens: what was found, and the way to it. */
export function SearchPreview({ hit, terms, onClose, onOpened }: { hit: SearchHit; terms: readonly string[]; onClose: () => void; onOpened: () => void }) {
  const { t, languageCode } = useStrings();
  const { target } = hit;
  const body = useRef<HTMLDivElement>(null);
  // The keyboard moves into the sheet: Tab reaches its buttons, Escape closes it.
  useEffect(() => body.current?.focus(), [hit]);
  const title =
    target.type === 'dictionary' ? dictionaryStrings(languageCode).title : target.type === 'lesson' ? t('globalsearchLessons') : t('globalsearchVocabulary');
  return (
    <DialogPanel title={title} onClose={onClose} classes={{ backdrop: styles.previewBackdrop, panel: styles.previewPanel, title: styles.previewHeading }}>
      <div ref={body} tabIndex={-1} className={styles.previewBody}>
        {target.type === 'dictionary' && <DictionaryEntryView thai={hit.title} locale={target.locale} />}
        {target.type === 'lessonWord' && <LessonWordPreview hit={hit} lessonId={target.lessonId} onOpened={onOpened} />}
        {target.type === 'savedWord' && <SavedWordPreview hit={hit} onOpened={onOpened} />}
        {target.type === 'lesson' && <LessonPreview lessonId={target.lessonId} terms={terms} onOpened={onOpened} />}
      </div>
    </DialogPanel>
  );
}

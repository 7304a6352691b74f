import { useStrings } from '../../base/i18n/strings';
import { dictionaryStrings } from '../dictionary';
import { HighlightedText } from './HighlightedText';
import styles from './GlobalSearch.module.css';
import type { SearchGroup, SearchHit } from './searchHits';
import type { SearchBox } from './useSearchBox';
import { visibleGroups } from './visibleHits';

const GROUP_LABEL_KEYS: Readonly<Record<SearchGroup, string>> = {
  words: 'globalsearchVocabulary',
  lessons: 'globalsearchLessons',
  settings: 'globalsearchSettings',
};

/** The id of a hit's option, for the field's active descendant. */
export const hitOptionId = (listId: string, index: number) => `${listId}-hit-${index}`;

function HitRow({ hit, box, listId, large }: { hit: SearchHit; box: SearchBox; listId: string; large?: boolean }) {
  const { t, languageCode } = useStrings();
  const index = box.hits.indexOf(hit);
  const side =
    hit.target.type === 'lessonWord'
      ? t('globalsearchLessonValue', { lessonid: hit.target.lessonId })
      : hit.target.type === 'savedWord'
        ? t('globalsearchMyVocabulary')
        : hit.target.type === 'dictionary'
          ? dictionaryStrings(languageCode).title
          : hit.target.type === 'lesson'
            ? hit.target.lessonId
            : null;
  return (
    <div
      id={hitOptionId(listId, index)}
      role="option"
      aria-selected={box.active === hit}
      className={`${styles.hit} ${large ? styles.topHit : ''}`}
      data-hit={hit.key}
      onMouseMove={() => box.point(hit)}
      // Keeps the focus in the field, so that typing goes on after a click.
      onMouseDown={(event) => event.preventDefault()}
      onClick={() => box.select(hit)}
    >
      <span className={styles.hitMain}>
        <span className={`${styles.hitTitle} ${hit.group === 'words' ? 'thai' : ''}`}>{hit.title}</span>
        {hit.group === 'words' ? (
          <span className={styles.hitLine}>
            {hit.meaning && <strong className={styles.hitMeaning}>{hit.meaning}</strong>}
            {hit.romanization && <span className={styles.hitRomanization}>{hit.romanization}</span>}
          </span>
        ) : (
          hit.context && <HighlightedText text={hit.context} terms={box.terms} className={styles.hitContext} />
        )}
      </span>
      {side && <span className={styles.hitSide}>{side}</span>}
    </div>
  );
}

/** The results of the current query: the top hit large, then each group, then the dictionary's failure. */
export function SearchResults({ box, listId }: { box: SearchBox; listId: string }) {
  const { t, languageCode } = useStrings();
  const { results } = box;
  if (!results) return null;
  const { grouped, pending, lateFailed } = results;
  return (
    <div id={listId} role="listbox" aria-label={t('globalsearchResults')} aria-busy={pending} className={styles.results}>
      {grouped.top ? (
        <section role="group" aria-label={t('globalsearchTopResult')} className={styles.group}>
          <h3 className={styles.groupLabel}>{t('globalsearchTopResult')}</h3>
          <HitRow hit={grouped.top} box={box} listId={listId} large />
        </section>
      ) : (
        <p className={styles.message} role="status">
          {pending ? t('globalsearchSearching') : t('globalsearchNoResults')}
        </p>
      )}
      {visibleGroups(grouped, box.expanded).map(({ group, hits, total }) => (
        <section key={group} role="group" aria-label={t(GROUP_LABEL_KEYS[group])} className={styles.group}>
          <h3 className={styles.groupLabel}>{t(GROUP_LABEL_KEYS[group])}</h3>
          {hits.map((hit) => (
            <HitRow key={hit.key} hit={hit} box={box} listId={listId} />
          ))}
          {hits.length < total && (
            <button type="button" className={styles.showAll} onMouseDown={(event) => event.preventDefault()} onClick={() => box.expand(group)}>
              {t('globalsearchShowAll', { count: total })}
            </button>
          )}
        </section>
      ))}
      {lateFailed && <p className={styles.message}>{dictionaryStrings(languageCode).unavailable}</p>}
    </div>
  );
}

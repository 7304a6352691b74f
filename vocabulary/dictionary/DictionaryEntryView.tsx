import type { ReactNode } from 'react';
import { BUILD_CONFIG } from '../../base/config/buildConfig';
import { useLanguage, useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { ExternalLink } from '../../base/ui/ExternalLink';
import { DICTIONARY } from './dictionaryService';
import { DICTIONARY_LICENSE, dictionaryStrings } from './dictionaryStrings';
import styles from './DictionaryEntryView.module.css';
import type { DictionaryEntry } from './entryTypes';
import { PART_OF_SPEECH_KEYS } from './partsOfSpeech';
import { useDictionaryEntries } from './useDictionaryEntries';

const firstRomanization = (entries: readonly DictionaryEntry[]) =>
  entries.flatMap((entry) => entry.pronunciations).find((pronunciation) => pronunciation.romanization !== '')?.romanization ?? '';

function RelatedWords({ label, words }: { label: string; words: readonly string[] | undefined }) {
  if (!words?.length) return null;
  return (
    <p className={styles.related}>
      <span className={styles.relatedLabel}>{label}</span> <span className="thai">{words.join(', ')}</span>
    </p>
  );
}

function EntrySection({ entry, headlineRomanization }: { entry: DictionaryEntry; headlineRomanization: string }) {
  const { t } = useStrings();
  const key = PART_OF_SPEECH_KEYS[entry.partOfSpeech];
  const romanization = firstRomanization([entry]);
  return (
    <section className={styles.entry} data-entry={entry.id}>
      <h3 className={styles.partOfSpeech}>
        {key ? t(key) : entry.partOfSpeech}
        {romanization !== '' && romanization !== headlineRomanization && <span className={styles.entryRomanization}>{romanization}</span>}
      </h3>
      <ol className={styles.senses}>
        {entry.senses.map((sense) => (
          <li key={sense.id} className={styles.sense}>
            <p className={styles.translation}>
              <strong>{sense.translation}</strong>
              {sense.tags?.map((tag) => (
                <span key={tag} className={styles.tag}>
                  {tag}
                </span>
              ))}
            </p>
            <p className={styles.definition}>{sense.definition}</p>
            {sense.examples?.map((example) => (
              <p key={example.text} className={styles.example}>
                <span className="thai">{example.text}</span>
                {example.translation && <span className={styles.exampleTranslation}>{example.translation}</span>}
              </p>
            ))}
          </li>
        ))}
      </ol>
      <RelatedWords label={t('dictionaryClassifiers')} words={entry.classifiers?.map((related) => related.classifier)} />
      <RelatedWords label={t('dictionarySynonyms')} words={entry.synonyms?.map((related) => related.word)} />
      <RelatedWords label={t('dictionaryAntonyms')} words={entry.antonyms?.map((related) => related.word)} />
      {entry.usageNotes?.map((note) => (
        <p key={note} className={styles.related}>
          <span className={styles.relatedLabel}>{t('dictionaryUsage')}</span> {note}
        </p>
      ))}
    </section>
  );
}

/** A headword's entries from the Orvana Dictionary, as a dictionary page shows them; `children` go under the headword. */
export function DictionaryEntryView({ thai, locale, children }: { thai: string; locale: string; children?: ReactNode }) {
  const { t } = useStrings();
  const { selectedLanguage } = useLanguage();
  const dictionary = useService(DICTIONARY);
  const texts = dictionaryStrings(selectedLanguage.code);
  const { state, retry } = useDictionaryEntries(thai, locale);
  const entries = state.status === 'loaded' ? state.entries : [];
  const romanization = firstRomanization(entries);
  const otherEdition = dictionary.editionFor(locale) !== selectedLanguage.contentLanguageCode;

  return (
    <article className={styles.view} data-dictionary-entry={thai}>
      <header className={styles.head}>
        <p className={`thai ${styles.headword}`} lang="th">
          {thai}
        </p>
        {romanization !== '' && <p className={styles.romanization}>{romanization}</p>}
      </header>
      {children}
      {otherEdition && <p className={styles.note}>{texts.englishEdition}</p>}
      {state.status === 'loading' && (
        <p className={styles.status} role="status">
          {t('globalsearchSearching')}
        </p>
      )}
      {state.status === 'failed' && (
        <div className={styles.failure} role="alert">
          <p>{texts.unavailable}</p>
          <button type="button" className={styles.retry} onClick={retry}>
            {t('tryAgain')}
          </button>
        </div>
      )}
      {entries.map((entry) => (
        <EntrySection key={entry.id} entry={entry} headlineRomanization={romanization} />
      ))}
      <footer className={styles.footer}>
        {texts.credit} · {DICTIONARY_LICENSE}
        {BUILD_CONFIG.dictionaryUrl && (
          <>
            {' · '}
            <ExternalLink href={BUILD_CONFIG.dictionaryUrl} className={styles.link}>
              {texts.download}
            </ExternalLink>
          </>
        )}
      </footer>
    </article>
  );
}

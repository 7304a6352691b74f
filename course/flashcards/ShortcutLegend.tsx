import { useStrings } from '../../base/i18n/strings';
import type { CardKind } from './studyRun';
import styles from './ShortcutLegend.module.css';

/** The keys bound for this card, as `useRunKeys` binds them. */
export function ShortcutLegend({ kind, review }: { kind: CardKind; review: boolean }) {
  const { t } = useStrings();
  const keys: Array<[string[], string]> =
    kind === 'write'
      ? [
          [['Enter'], `${t('flashcardsShortcutCheck')} / ${t('flashcardsShortcutContinue')}`],
          [['Esc'], t('flashcardsShortcutExit')],
        ]
      : [
          [['Space'], t('flashcardsShortcutFlip')],
          [['←', 'W', '1'], t('flashcardsShortcutWrong')],
          [['→', 'G', '2'], t('flashcardsShortcutRight')],
          ...(review ? [[['L'], t('flashcardsShortcutLearned')] as [string[], string]] : []),
          [['Esc'], t('flashcardsShortcutExit')],
        ];
  return (
    <dl className={styles.legend} aria-label={t('flashcardsShortcuts')} data-shortcuts>
      {keys.map(([names, label]) => (
        <div key={label} className={styles.entry}>
          <dt>
            {names.map((name) => (
              <kbd key={name}>{name}</kbd>
            ))}
          </dt>
          <dd>{label}</dd>
        </div>
      ))}
    </dl>
  );
}

import { useStrings } from '../../base/i18n/strings';
import styles from './ExpectedAnswer.module.css';

/** Under a wrong part: what the answer was. */
export function ExpectedAnswer({ answer }: { answer: string }) {
  const { t } = useStrings();
  return (
    <p className={styles.expected} data-expected>
      {t('worksheetCorrectAnswer', { answer })}
    </p>
  );
}

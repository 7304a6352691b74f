// The Deep Explain dialog of the current card: the model's note as Markdown, its badges, and
// follow-up questions. It opens the card's note as it appears and drops it when it closes.
import { useEffect, useState } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { DialogPanel } from '../../base/ui/DialogPanel';
import { Icon } from '../../base/ui/Icon';
import { Markdown } from '../../base/ui/Markdown';
import { localizedText, type VocabularyItem } from '../lesson';
import { DEEP_EXPLAIN, FOLLOW_UP_LIMIT } from './deepExplain';
import { FOLLOW_UP_PRESETS, questionPrompt, type DeepExplainHeader } from './deepExplainPrompts';
import styles from './DeepExplainPanel.module.css';

const TONE_KEYS: Readonly<Record<string, string>> = {
  Mid: 'thaiScriptMidTone',
  Low: 'thaiScriptLowTone',
  Falling: 'thaiScriptFallingTone',
  High: 'thaiScriptHighTone',
  Rising: 'thaiScriptRisingTone',
};

function badgesOf(header: DeepExplainHeader | null, t: (key: string, values?: Record<string, string>) => string): string[] {
  if (!header) return [];
  const badges = [
    ...(header.tone ? [TONE_KEYS[header.tone] ? t(TONE_KEYS[header.tone]!) : header.tone] : []),
    ...(header.register ? [t('infoPanelFormalityValue', { value: t(`infoPanelRegister${header.register.replace(/\s/g, '')}`) })] : []),
    ...(header.badges ?? []),
  ];
  return [...new Set(badges)];
}

export function DeepExplainPanel({ item, onReplay, onClose }: { item: VocabularyItem; onReplay: () => void; onClose: () => void }) {
  const { t, languageCode } = useStrings();
  const deepExplain = useService(DEEP_EXPLAIN);
  const state = useStore(deepExplain);
  const [question, setQuestion] = useState('');
  const translation = localizedText(item.translations, languageCode);

  useEffect(() => {
    const card = { thai: item.thai, romanization: item.phonetic, translation, translations: item.translations, locale: languageCode };
    void deepExplain.open(card);
    return deepExplain.cancel;
  }, [deepExplain, item, translation, languageCode]);

  const card = state.card;
  const ready = state.status === 'ready';
  const readyFollowUps = state.followUps.filter((f) => f.status === 'ready').length;
  const limitReached = readyFollowUps >= FOLLOW_UP_LIMIT;
  const canAsk = deepExplain.canAskFollowUp();
  const badges = badgesOf(state.header, t);
  const ask = () => {
    if (!question.trim()) return;
    void deepExplain.askFollowUp(question.trim(), questionPrompt(question), question.trim());
    setQuestion('');
  };

  return (
    <DialogPanel title={t('infopanelDeepExplain')} onClose={onClose} classes={{ backdrop: styles.backdrop, panel: styles.panel, title: styles.title }}>
      <div className={styles.word} data-deep-explain={state.status}>
        <span className={styles.thai} lang="th">
          {item.thai}
        </span>
        <span className={styles.romanization}>{item.phonetic}</span>
        <span>{translation}</span>
        <button type="button" className={styles.replay} onClick={onReplay} aria-label={t('infopanelReplayAudio')}>
          <Icon name="volume_up" />
        </button>
      </div>
      {state.header?.otherTranslations && (
        <p className={styles.other}>
          <strong>{t('infoPanelOtherTranslations')}:</strong> {state.header.otherTranslations.join(' • ')}
        </p>
      )}
      {badges.length > 0 && (
        <ul className={styles.badges}>
          {badges.map((badge) => (
            <li key={badge}>{badge}</li>
          ))}
        </ul>
      )}
      {state.status === 'error' ? (
        <button type="button" className={styles.retry} onClick={() => card && void deepExplain.open(card, true)} aria-label={t('infopanelRetryDeepExplain')}>
          {t('infopanelCouldnTLoadInfoTapToRetry')}
        </button>
      ) : state.deepDive ? (
        <Markdown source={state.deepDive} className={styles.markdown} />
      ) : ready ? (
        <p>{t('infopanelNoDeepDiveContentWasReturnedYet')}</p>
      ) : (
        <div className={styles.skeleton} aria-busy="true">
          <span />
          <span />
          <span />
        </div>
      )}
      {ready && state.deepDive && (
        <section className={styles.followUps}>
          {state.followUps.map((followUp) => (
            <article key={followUp.id} className={styles.followUp} data-follow-up={followUp.status}>
              <h3>{followUp.label}</h3>
              {followUp.status === 'error' ? (
                <p>
                  {followUp.error}{' '}
                  <button type="button" className={styles.link} onClick={() => void deepExplain.retryFollowUp(followUp.id)}>
                    {t('infopanelRetryFollowUp')}
                  </button>
                </p>
              ) : (
                <Markdown source={followUp.response || '…'} className={styles.markdown} />
              )}
            </article>
          ))}
          {limitReached ? (
            <p className={styles.limit}>{t('infopanelFollowUpLimitReachedForThisWord')}</p>
          ) : (
            <>
              <div className={styles.presets}>
                {FOLLOW_UP_PRESETS.map((preset) => (
                  <button key={preset.labelKey} type="button" className={styles.preset} disabled={!canAsk} onClick={() => void deepExplain.askFollowUp(t(preset.labelKey), preset.prompt)}>
                    {t(preset.labelKey)}
                  </button>
                ))}
              </div>
              <form
                className={styles.ask}
                onSubmit={(event) => {
                  event.preventDefault();
                  ask();
                }}
              >
                <input value={question} onChange={(event) => setQuestion(event.target.value)} placeholder={t('infopanelAskAFollowUp')} aria-label={t('infopanelAskAFollowUp')} />
                <button type="submit" className={styles.preset} disabled={!canAsk || !question.trim()}>
                  {t('send')}
                </button>
              </form>
            </>
          )}
        </section>
      )}
    </DialogPanel>
  );
}

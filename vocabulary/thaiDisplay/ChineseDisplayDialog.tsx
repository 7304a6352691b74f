// The Chinese speaker's choice of pronunciation guide: romanization only, Zhuyin or Hanzi, with
// a short reference for the chosen one. A choice is stored the moment it is pressed.
import { useState } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { SETTINGS } from '../../base/settings/settingsStore';
import { DialogPanel } from '../../base/ui/DialogPanel';
import { CHINESE_DISPLAY_MODES, getChineseDisplayMode, setChineseDisplayMode, type ChineseDisplayMode } from './chineseDisplay';
import styles from './ChineseDisplayDialog.module.css';

const GREETING = 'สวัสดี';

const CHOICES: Readonly<Record<ChineseDisplayMode, { name: string; description: string; sample: string }>> = {
  off: { name: 'chineseDisplayOff', description: 'chineseDisplayOffDescription', sample: 'sà-wàt-dii' },
  zhuyin: { name: 'chineseDisplayZhuyin', description: 'chineseDisplayZhuyinDescription', sample: 'ㄙㄚˇㄨㄚˋㄉㄧ˙' },
  hanzi: { name: 'chineseDisplayHanzi', description: 'chineseDisplayHanziDescription', sample: '薩瓦迪' },
};

/** Romanization tone accents and the Zhuyin marks that come nearest to them. */
const TONES = [
  { accent: 'â', tone: 'chineseDisplayToneFalling', mark: 'ˋ' },
  { accent: 'ǎ', tone: 'chineseDisplayToneRising', mark: 'ˊ' },
  { accent: 'á', tone: 'chineseDisplayToneHigh', mark: '-' },
  { accent: 'à', tone: 'chineseDisplayToneLow', mark: 'ˇ' },
  { accent: '-', tone: 'chineseDisplayToneMid', mark: '˙' },
] as const;

const LOOK = { backdrop: styles.backdrop, panel: styles.dialog, title: styles.title };

export function ChineseDisplayDialog({ onClose }: { onClose: () => void }) {
  const { t } = useStrings();
  const settings = useService(SETTINGS);
  const [mode, setMode] = useState(() => getChineseDisplayMode(settings));
  const choose = (choice: ChineseDisplayMode) => {
    setChineseDisplayMode(settings, choice);
    setMode(choice);
  };

  return (
    <DialogPanel title={t('chineseDisplayTitle')} onClose={onClose} classes={LOOK}>
      <p className={styles.intro}>{t('chineseDisplayIntro')}</p>
      <div className={styles.choices}>
        {CHINESE_DISPLAY_MODES.map((choice) => (
          <button key={choice} type="button" className={styles.choice} aria-pressed={mode === choice} data-chinese-mode={choice} onClick={() => choose(choice)}>
            <span className={styles.name}>{t(CHOICES[choice].name)}</span>
            <span className={styles.description}>{t(CHOICES[choice].description)}</span>
            <span className={styles.sample}>
              <span lang="th">{GREETING}</span> → {CHOICES[choice].sample}
            </span>
          </button>
        ))}
      </div>
      {mode === 'zhuyin' && (
        <section className={styles.guide} data-guide="zhuyin">
          <h3 className={styles.guideTitle}>{t('chineseDisplayZhuyinGuide')}</h3>
          <ul className={styles.symbols}>
            <li>
              <strong>X = /ɯ/ (u)</strong> {t('chineseDisplayUnroundedU')}
            </li>
            <li>
              <strong>さ = /ɔ/ (o)</strong> {t('chineseDisplayOpenO')}
            </li>
          </ul>
          <h4 className={styles.guideTitle}>{t('chineseDisplayToneMapping')}</h4>
          <div className={styles.tones}>
            {TONES.map(({ accent, tone, mark }) => (
              <div key={tone} className={styles.tone}>
                <span>
                  {accent} ({t(tone)})
                </span>
                <strong>{mark}</strong>
              </div>
            ))}
          </div>
          <p className={styles.note}>{t('chineseDisplayToneNote')}</p>
        </section>
      )}
      {mode === 'hanzi' && (
        <section className={styles.guide} data-guide="hanzi">
          <h3 className={styles.guideTitle}>{t('chineseDisplayHanziGuide')}</h3>
          <p>{t('chineseDisplayHanziGuideText')}</p>
          <div className={styles.pair}>
            <div>
              <span className={styles.pairLabel}>{t('chineseDisplayThai')}</span>
              <span lang="th" className={styles.pairText}>
                {GREETING}
              </span>
            </div>
            <div>
              <span className={styles.pairLabel}>{t('chineseDisplayHanziLabel')}</span>
              <span className={styles.pairText}>{CHOICES.hanzi.sample}</span>
            </div>
          </div>
          <p className={styles.note}>{t('chineseDisplayHanziNote')}</p>
        </section>
      )}
    </DialogPanel>
  );
}

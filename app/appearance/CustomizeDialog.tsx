import { useState, type ReactNode } from 'react';
import { ModelServiceSection } from '../../assistant';
import { useService } from '../../base/services/ServicesProvider';
import { AUDIO, useSoundMuted } from '../../practice/audio';
import { useLanguage, useStrings } from '../../base/i18n/strings';
import { DialogPanel } from '../../base/ui/DialogPanel';
import { AccentPicker } from './AccentPicker';
import { useAppearance } from './appearance';
import styles from './CustomizeDialog.module.css';
import { Icon } from '../../base/ui/Icon';
import { ChineseDisplayDialog } from '../../vocabulary/thaiDisplay';

interface Props {
  onClose: () => void;
}

function Switch({ label, subtitle, checked, onChange }: { label: string; subtitle: string; checked: boolean; onChange: (on: boolean) => void }) {
  return (
    <button type="button" role="switch" aria-checked={checked} className={styles.switchRow} onClick={() => onChange(!checked)}>
      <span className={styles.switchText}>
        <span className={styles.switchLabel}>{label}</span>
        <span className={styles.switchSubtitle}>{subtitle}</span>
      </span>
      <span className={styles.switchTrack} data-on={checked}>
        <span className={styles.switchThumb} />
      </span>
    </button>
  );
}

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className={styles.section}>
      <h3 className={styles.sectionTitle}>{title}</h3>
      {children}
    </section>
  );
}

const CUSTOMIZE_LOOK = { backdrop: styles.backdrop, panel: styles.dialog, title: styles.title };

/** The Customize dialog: appearance mode, accent colour, Thai letter style (and for Chinese speakers the pronunciation guide), sounds and the model service. */
export function CustomizeDialog({ onClose }: Props) {
  const { t } = useStrings();
  const { sounds, soundSetting } = useService(AUDIO);
  const appearance = useAppearance();
  const mode = appearance.themeMode();
  const modern = appearance.isModernThai();
  const muted = useSoundMuted();
  const { selectedLanguage } = useLanguage();
  // The Chinese display settings take the dialog's place until they are closed.
  const [chineseDisplay, setChineseDisplay] = useState(false);

  if (chineseDisplay) return <ChineseDisplayDialog onClose={() => setChineseDisplay(false)} />;
  return (
    <DialogPanel title={t('themecustomizerCustomize')} onClose={onClose} classes={CUSTOMIZE_LOOK}>
      <Section title={t('themecustomizerAppearance')}>
        <Switch
          label={t('themecustomizerUseSystemTheme')}
          subtitle={t('themecustomizerMatchYourDeviceAppearance')}
          checked={mode === 'system'}
          onChange={(on) => appearance.setThemeMode(on ? 'system' : 'dark')}
        />
        {mode !== 'system' && (
          <div className={styles.modes}>
            {(['dark', 'light'] as const).map((choice) => (
              <button
                key={choice}
                type="button"
                className={styles.mode}
                aria-pressed={mode === choice}
                onClick={() => appearance.setThemeMode(choice)}
              >
                <Icon name={choice === 'dark' ? 'dark_mode' : 'light_mode'} />
                {t(choice === 'dark' ? 'themecustomizerDark' : 'themecustomizerLight')}
              </button>
            ))}
          </div>
        )}
      </Section>

      <Section title={t('themecustomizerAccentColor')}>
        <AccentPicker />
      </Section>

      <Section title={t('thaiScript')}>
        <Switch
          label={t('themecustomizerModernFont')}
          subtitle={t('themecustomizerUseACleanerFontForThai')}
          checked={modern}
          onChange={(on) => appearance.setModernThai(on)}
        />
        <div className={styles.samples}>
          {[false, true].map((isModern) => (
            <button
              key={String(isModern)}
              type="button"
              className={styles.sample}
              aria-pressed={modern === isModern}
              onClick={() => appearance.setModernThai(isModern)}
            >
              <span lang="th" className={isModern ? styles.modernFace : styles.loopedFace}>
                สวัสดี
              </span>
              <span className={styles.sampleLabel}>{t(isModern ? 'themecustomizerModern' : 'themecustomizerLooped')}</span>
            </button>
          ))}
        </div>
        {selectedLanguage.features.chinesePhonetics && (
          <button type="button" className={styles.switchRow} data-action="chinese-display" onClick={() => setChineseDisplay(true)}>
            <span className={styles.switchText}>
              <span className={styles.switchLabel}>{t('chineseDisplayEntry')}</span>
              <span className={styles.switchSubtitle}>{t('chineseDisplayEntryDescription')}</span>
            </span>
            <Icon name="chevron_right" />
          </button>
        )}
      </Section>

      <Section title={t('themecustomizerPreferences')}>
        <Switch
          label={t('themecustomizerSoundEffectsTitle')}
          subtitle={t('themecustomizerSoundEffects')}
          checked={!muted}
          onChange={() => {
            // Switching sound on plays a sample of it.
            if (!soundSetting.toggleSoundMuted()) sounds.tap();
          }}
        />
        <ModelServiceSection />
      </Section>
    </DialogPanel>
  );
}

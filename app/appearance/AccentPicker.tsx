import { useRef, useState } from 'react';
import { useService } from '../../base/services/ServicesProvider';
import { usePointsState } from '../../community/points';
import { AUDIO } from '../../practice/audio';
import { useStrings } from '../../base/i18n/strings';
import { ACCENT_THEMES, DEFAULT_UNLOCKED_ACCENTS, type AccentId, type AccentTheme } from './accents';
import type { UnlockResult } from './accentUnlock';
import styles from './AccentPicker.module.css';
import { ACCENT_UNLOCK, useAppearance } from './appearance';
import { Icon } from '../../base/ui/Icon';

/**
 * The accent grid. Unlocked accents are chosen with a press; a locked one asks to be bought with
 * weekly points. Without a learner only the free accent can be chosen.
 */
export function AccentPicker() {
  const { t } = useStrings();
  const appearance = useAppearance();
  const unlock = useService(ACCENT_UNLOCK);
  const { sounds } = useService(AUDIO);
  const { uid, learner } = usePointsState();
  const uidNow = useRef(uid);
  uidNow.current = uid;
  // Bought here and not yet back from the learner document; forgotten when the learner changes.
  const [bought, setBought] = useState<{ uid: string | null; ids: AccentId[] }>({ uid: null, ids: [] });
  const [confirming, setConfirming] = useState<AccentTheme | null>(null);
  const [pending, setPending] = useState<AccentId | null>(null);
  const [notice, setNotice] = useState<string | null>(null);

  const unlocked: readonly string[] = uid
    ? [...(learner?.unlockedThemes ?? DEFAULT_UNLOCKED_ACCENTS), ...(bought.uid === uid ? bought.ids : [])]
    : DEFAULT_UNLOCKED_ACCENTS;

  const failureText = (result: UnlockResult | null) => {
    if (result?.ok === false && result.code === 'insufficient-points') {
      return t('themecustomizerNeedWeeklyPoints', { required: result.required, available: result.available });
    }
    if (result?.ok === false && result.code === 'already-unlocked') return t('themecustomizerThemeAlreadyUnlocked');
    return t('casinoPurchaseFailedX6a98fb2');
  };

  async function buy(accent: AccentTheme) {
    if (!uid) return;
    setConfirming(null);
    setPending(accent.id);
    let result: UnlockResult | null;
    try {
      result = await unlock(uid, accent.id);
    } catch (error) {
      console.error('Failed to unlock the accent colour:', error);
      result = null;
    }
    setPending(null);
    if (uidNow.current !== uid) return;
    if (result?.ok) {
      sounds.right();
      setBought((previous) => ({ uid, ids: [...(previous.uid === uid ? previous.ids : []), accent.id] }));
      appearance.setTheme(accent.id);
    } else {
      sounds.wrong();
      setNotice(failureText(result));
    }
  }

  return (
    <>
      <div className={styles.accents}>
        {ACCENT_THEMES.map((accent) => {
          const locked = accent.cost > 0 && !unlocked.includes(accent.id);
          return (
            <button
              key={accent.id}
              type="button"
              className={styles.accent}
              aria-pressed={appearance.currentTheme() === accent.id}
              data-accent={accent.id}
              data-locked={locked}
              disabled={pending === accent.id || (locked && !uid)}
              onClick={() => (locked ? setConfirming(accent) : appearance.setTheme(accent.id))}
            >
              <span className={styles.swatch} style={{ background: accent.color }}>
                {locked && (
                  <span className={styles.lock}>
                    <Icon name="lock" />
                    {t('themeCostPoints', { points: accent.cost })}
                  </span>
                )}
              </span>
              <span className={styles.accentName}>{t(accent.nameKey)}</span>
            </button>
          );
        })}
      </div>

      {confirming && (
        <div role="alertdialog" aria-labelledby="accent-unlock-title" className={styles.panel}>
          <h4 id="accent-unlock-title" className={styles.panelTitle}>
            {t('themecustomizerUnlockValue', { name: t(confirming.nameKey) })}
          </h4>
          <p className={styles.panelText}>{t('themecustomizerSpendValueWeeklyPointsToUnlockThis', { cost: confirming.cost })}</p>
          <div className={styles.actions}>
            <button type="button" className={styles.secondary} onClick={() => setConfirming(null)}>
              {t('themecustomizerKeepBrowsing')}
            </button>
            <button type="button" className={styles.primary} onClick={() => void buy(confirming)}>
              {t('themecustomizerConfirmUnlockTheme')}
            </button>
          </div>
        </div>
      )}

      {notice && (
        <div role="alert" className={styles.panel}>
          <h4 className={styles.panelTitle}>{t('casinoPurchaseFailed')}</h4>
          <p className={styles.panelText}>{notice}</p>
          <div className={styles.actions}>
            <button type="button" className={styles.secondary} onClick={() => setNotice(null)}>
              {t('close')}
            </button>
          </div>
        </div>
      )}
    </>
  );
}

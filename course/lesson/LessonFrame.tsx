// The frame every lesson is studied in: its sections numbered and reachable by digit keys, a
// sidebar in wide windows (which the learner may hide, remembered on this device) or a bottom
// tab bar in narrow ones, and a step transition between sections in their order.
import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { SETTINGS_KEYS } from '../../base/settings/keys';
import { SETTINGS } from '../../base/settings/settingsStore';
import { Icon } from '../../base/ui/Icon';
import { vibrate } from '../../practice/audio';
import { LessonFrameContext, type LessonFrameApi } from './lessonFrameContext';
import styles from './LessonFrame.module.css';
import { sectionDigit, splitSectionLabel } from './sectionLabel';
import { useMediaQuery } from './useMediaQuery';

/** The wide layout: a sidebar beside the content. */
export const WIDE_LAYOUT_QUERY = '(min-width: 768px) and (min-height: 520px)';

export interface FrameSection {
  id: string;
  /** With its number: "1. Vocabulary". */
  label: string;
  /** The narrow tab bar's label, with its number. */
  shortLabel: string;
}

export interface LessonFrameProps {
  title: string;
  subtitle?: string | null;
  actions?: ReactNode;
  sections: readonly FrameSection[];
  active: string | null;
  onSelect(section: string): void;
  onBack(): void;
  /** Hides the header, title and navigation: the content gets the whole area. */
  immersive?: boolean;
  showSectionHeading?: boolean;
  children: ReactNode;
}

export function LessonFrame({ title, subtitle, actions, sections, active, onSelect, onBack, immersive: immersiveProp = false, showSectionHeading = true, children }: LessonFrameProps) {
  const { t } = useStrings();
  const settings = useService(SETTINGS);
  const wide = useMediaQuery(WIDE_LAYOUT_QUERY);
  const [collapsed, setCollapsed] = useState(() => settings.getRaw(SETTINGS_KEYS.LESSON_SIDEBAR_COLLAPSED) === 'true');
  const [panels, setPanels] = useState<ReadonlyMap<string, () => void>>(new Map());
  const [immersiveBy, setImmersiveBy] = useState<ReadonlySet<string>>(new Set());
  const [slot, setSlot] = useState<HTMLElement | null>(null);
  const immersive = immersiveProp || immersiveBy.size > 0;
  const content = useRef<HTMLDivElement>(null);
  const order = sections.map((section) => section.id);
  const [step, setStep] = useState<{ section: string | null; direction: 'forward' | 'back' }>({ section: active, direction: 'forward' });

  // The step transition's direction follows the sections' order; the content starts at its top.
  if (step.section !== active) setStep({ section: active, direction: order.indexOf(active ?? '') < order.indexOf(step.section ?? '') ? 'back' : 'forward' });
  useEffect(() => {
    content.current?.scrollTo?.({ top: 0 });
    if (!wide) window.scrollTo?.({ top: 0 });
  }, [active, wide]);

  const setSidebarCollapsed = useCallback(
    (hidden: boolean) => {
      setCollapsed(hidden);
      settings.setRaw(SETTINGS_KEYS.LESSON_SIDEBAR_COLLAPSED, hidden ? 'true' : 'false');
    },
    [settings],
  );

  const hideSidebar = () => {
    for (const close of panels.values()) close();
    setSidebarCollapsed(true);
  };

  const registerSidePanel = useCallback(
    (id: string, onClose: () => void) => {
      setPanels((current) => new Map(current).set(id, onClose));
      setSidebarCollapsed(false);
      return () =>
        setPanels((current) => {
          const next = new Map(current);
          next.delete(id);
          return next;
        });
    },
    [setSidebarCollapsed],
  );

  const setImmersive = useCallback((id: string, on: boolean) => {
    setImmersiveBy((current) => {
      if (current.has(id) === on) return current;
      const next = new Set(current);
      if (on) next.add(id);
      else next.delete(id);
      return next;
    });
  }, []);

  const select = useCallback(
    (section: string) => {
      if (section === active) return;
      vibrate(10);
      onSelect(section);
    },
    [active, onSelect],
  );

  const numbered = useMemo(() => sections.map((section) => ({ ...section, ...splitSectionLabel(section.label), short: splitSectionLabel(section.shortLabel).text })), [sections]);

  useEffect(() => {
    if (immersive) return;
    const onKey = (event: KeyboardEvent) => {
      const digit = sectionDigit(event);
      const section = digit && numbered.find((entry) => entry.number === digit);
      if (!section) return;
      event.preventDefault();
      select(section.id);
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [immersive, numbered, select]);

  const panelShown = wide && !collapsed && panels.size > 0;
  const api = useMemo<LessonFrameApi>(
    () => ({ registerSidePanel, slot: panelShown ? slot : null, sidebarVisible: wide && !collapsed, reveal: () => setSidebarCollapsed(false), setImmersive }),
    [registerSidePanel, panelShown, slot, wide, collapsed, setSidebarCollapsed, setImmersive],
  );

  const activeSection = numbered.find((section) => section.id === active);
  const heading = showSectionHeading && !immersive && activeSection && <h2 className={styles.sectionHeading}>{activeSection.text}</h2>;
  const stepped = (
    <div key={active ?? 'none'} className={styles.step} data-direction={step.direction}>
      {heading}
      {children}
    </div>
  );

  const navigation = (
    <nav aria-label={t('lessonLessonSections')} className={styles.sectionNav}>
      <ul className={styles.sectionList}>
        {numbered.map((section) => (
          <li key={section.id}>
            <button type="button" className={styles.sectionButton} aria-current={section.id === active ? 'page' : undefined} data-tab={section.id} onClick={() => select(section.id)}>
              <span className={styles.sectionNumber}>{section.number}</span>
              <span>{section.text}</span>
            </button>
          </li>
        ))}
      </ul>
    </nav>
  );

  return (
    <LessonFrameContext.Provider value={api}>
      {wide ? (
        <main className={styles.wide} data-screen="lesson" data-layout="wide" data-immersive={immersive || undefined} data-sidebar={collapsed ? 'hidden' : 'shown'}>
          {!immersive && !collapsed && (
            <aside className={styles.sidebar} data-panel={panelShown || undefined}>
              <div className={styles.sidebarBar}>
                <button type="button" className={styles.iconButton} onClick={onBack} aria-label={t('backToHome')} data-action="home">
                  <Icon name="arrow_back" />
                </button>
                <button type="button" className={styles.iconButton} onClick={hideSidebar} aria-label={t('lessonHideSidebar')} title={t('lessonHideSidebar')} data-action="hide-sidebar">
                  <Icon name="left_panel_close" />
                </button>
              </div>
              {panelShown ? (
                <div ref={setSlot} className={styles.panelSlot} />
              ) : (
                <>
                  <div className={styles.titles}>
                    <h1 className={styles.title}>{title}</h1>
                    {subtitle && <p className={styles.subtitle}>{subtitle}</p>}
                  </div>
                  {sections.length > 0 && navigation}
                  {actions && <div className={styles.actions}>{actions}</div>}
                </>
              )}
            </aside>
          )}
          <div className={styles.column}>
            {!immersive && collapsed && (
              <div className={styles.slimBar}>
                <button type="button" className={styles.iconButton} onClick={onBack} aria-label={t('backToHome')} data-action="home">
                  <Icon name="arrow_back" />
                </button>
                <button type="button" className={styles.iconButton} onClick={() => setSidebarCollapsed(false)} aria-label={t('lessonShowSidebar')} title={t('lessonShowSidebar')} data-action="show-sidebar">
                  <Icon name="left_panel_open" />
                </button>
                <span className={styles.slimTitle}>{title}</span>
              </div>
            )}
            <div ref={content} className={styles.content} data-wider={collapsed || undefined}>
              {stepped}
            </div>
          </div>
        </main>
      ) : (
        <NarrowFrame title={title} subtitle={subtitle} actions={actions} immersive={immersive} onBack={onBack} tabs={numbered} active={active} onSelect={select}>
          {stepped}
        </NarrowFrame>
      )}
    </LessonFrameContext.Provider>
  );
}

interface NarrowProps {
  title: string;
  subtitle?: string | null;
  actions?: ReactNode;
  immersive: boolean;
  onBack(): void;
  tabs: ReadonlyArray<{ id: string; number: string | null; short: string }>;
  active: string | null;
  onSelect(section: string): void;
  children: ReactNode;
}

/** The narrow layout: a header row whose title appears once the large title has scrolled away, and a bottom tab bar. */
function NarrowFrame({ title, subtitle, actions, immersive, onBack, tabs, active, onSelect, children }: NarrowProps) {
  const { t } = useStrings();
  const largeTitle = useRef<HTMLDivElement>(null);
  const [titleOutOfView, setTitleOutOfView] = useState(false);
  const [typing, setTyping] = useState(false);

  useEffect(() => {
    const element = largeTitle.current;
    if (!element || typeof IntersectionObserver === 'undefined') return;
    const observer = new IntersectionObserver(([entry]) => setTitleOutOfView(!entry!.isIntersecting));
    observer.observe(element);
    return () => observer.disconnect();
  }, [immersive]);

  // The tab bar makes way for the on-screen keyboard while a text field has focus.
  useEffect(() => {
    const isField = (target: EventTarget | null) => target instanceof Element && target.matches('input, textarea, [contenteditable="true"]');
    const onFocusIn = (event: FocusEvent) => setTyping(isField(event.target));
    const onFocusOut = () => setTyping(false);
    document.addEventListener('focusin', onFocusIn);
    document.addEventListener('focusout', onFocusOut);
    return () => {
      document.removeEventListener('focusin', onFocusIn);
      document.removeEventListener('focusout', onFocusOut);
    };
  }, []);

  return (
    <main className={styles.narrow} data-screen="lesson" data-layout="narrow" data-immersive={immersive || undefined}>
      {!immersive && (
        <header className={styles.narrowHeader}>
          <button type="button" className={styles.iconButton} onClick={onBack} aria-label={t('backToHome')} data-action="home">
            <Icon name="arrow_back" />
          </button>
          <span className={styles.narrowTitle} data-visible={titleOutOfView || undefined} aria-hidden={!titleOutOfView}>
            {title}
          </span>
          {actions && <div className={styles.narrowActions}>{actions}</div>}
        </header>
      )}
      <div className={styles.narrowContent}>
        {!immersive && (
          <div ref={largeTitle} className={styles.titles}>
            <h1 className={styles.title}>{title}</h1>
            {subtitle && <p className={styles.subtitle}>{subtitle}</p>}
          </div>
        )}
        {children}
      </div>
      {!immersive && !typing && tabs.length > 0 && (
        <nav aria-label={t('lessonLessonSections')} className={styles.tabBar} style={{ gridTemplateColumns: `repeat(${tabs.length}, 1fr)` }}>
          {tabs.map((tab) => (
            <button key={tab.id} type="button" className={styles.tab} aria-current={tab.id === active ? 'page' : undefined} data-tab={tab.id} onClick={() => onSelect(tab.id)}>
              <span className={styles.tabNumber}>{tab.number}</span>
              <span className={styles.tabLabel}>{tab.short}</span>
            </button>
          ))}
        </nav>
      )}
    </main>
  );
}

// The settings a learner can reach from the search. A setting joins the search once the frame
// gives it an action, that is once the screen or dialog it opens exists.
import type { Strings } from '../../../base/i18n/strings';
import type { SearchHit } from '../searchHits';
import type { SearchField } from '../searchScoring';
import { scoreSearchFields } from '../searchScoring';
import type { SearchSource } from '../searchSource';

export type SettingId =
  | 'edit-profile'
  | 'theme-customizer'
  | 'my-progress'
  | 'my-vocabulary'
  | 'add-custom-word'
  | 'review-lesson'
  | 'export-data'
  | 'privacy-policy'
  | 'terms-of-service'
  | 'restart-onboarding';

/** What opens each setting; a setting without one is not offered. */
export type SettingActions = Readonly<Partial<Record<SettingId, () => void>>>;

interface SearchSetting {
  id: SettingId;
  titleKey: string;
  descriptionKey: string;
  /** In English, French, Portuguese and Chinese. */
  keywords: readonly string[];
}

const SEARCH_SETTINGS: readonly SearchSetting[] = [
  {
    id: 'edit-profile',
    titleKey: 'searchSettingEditProfileTitle',
    descriptionKey: 'searchSettingEditProfileDescription',
    keywords: ['profile', 'name', 'thai name', 'account', 'language', 'profil', 'nom', 'compte', 'langue', 'perfil', 'nome', 'conta', 'idioma', '个人资料', '名字', '账户', '语言'],
  },
  {
    id: 'theme-customizer',
    titleKey: 'searchSettingCustomizeThemeTitle',
    descriptionKey: 'searchSettingCustomizeThemeDescription',
    keywords: ['theme', 'color', 'colour', 'accent', 'dark mode', 'light mode', 'font', 'sound', 'thème', 'couleur', 'police', 'son', 'tema', 'cor', 'fonte', 'som', '主题', '颜色', '字体', '声音'],
  },
  {
    id: 'my-progress',
    titleKey: 'searchSettingMyProgressTitle',
    descriptionKey: 'searchSettingMyProgressDescription',
    keywords: ['progress', 'level', 'cefr', 'stats', 'skills', 'progrès', 'niveau', 'statistiques', 'progresso', 'nível', 'estatísticas', '进度', '水平', '统计'],
  },
  {
    id: 'my-vocabulary',
    titleKey: 'searchSettingMyDictionaryTitle',
    descriptionKey: 'searchSettingMyDictionaryDescription',
    keywords: ['dictionary', 'vocabulary', 'words', 'learned', 'my words', 'dictionnaire', 'vocabulaire', 'mots', 'mes mots', 'dicionário', 'vocabulário', 'palavras', 'minhas palavras', '词典', '词汇', '单词', '我的单词'],
  },
  {
    id: 'add-custom-word',
    titleKey: 'searchSettingAddCustomWordTitle',
    descriptionKey: 'searchSettingAddCustomWordDescription',
    keywords: ['add word', 'new word', 'custom word', 'save word', 'ajouter un mot', 'nouveau mot', 'adicionar palavra', 'nova palavra', '添加单词', '新单词'],
  },
  {
    id: 'review-lesson',
    titleKey: 'searchSettingEssentialReviewTitle',
    descriptionKey: 'searchSettingEssentialReviewDescription',
    keywords: ['review', 'spaced repetition', 'practice', 'revise', 'révision', 'réviser', 'répétition espacée', 'revisão', 'revisar', 'repetição espaçada', '复习', '间隔重复', '练习'],
  },
  {
    id: 'export-data',
    titleKey: 'searchSettingExportDataTitle',
    descriptionKey: 'searchSettingExportDataDescription',
    keywords: ['export', 'download', 'data', 'backup', 'json', 'exporter', 'télécharger', 'données', 'exportar', 'baixar', 'dados', '导出', '下载', '数据'],
  },
  {
    id: 'privacy-policy',
    titleKey: 'searchSettingPrivacyPolicyTitle',
    descriptionKey: 'searchSettingPrivacyPolicyDescription',
    keywords: ['privacy', 'policy', 'data protection', 'confidentialité', 'politique', 'privacidade', 'política', '隐私', '政策'],
  },
  {
    id: 'terms-of-service',
    titleKey: 'searchSettingTermsTitle',
    descriptionKey: 'searchSettingTermsDescription',
    keywords: ['terms', 'conditions', 'legal', 'agreement', "conditions d'utilisation", 'mentions légales', 'termos', 'termos de uso', '条款', '服务条款'],
  },
  {
    id: 'restart-onboarding',
    titleKey: 'searchSettingRestartOnboardingTitle',
    descriptionKey: 'searchSettingRestartOnboardingDescription',
    keywords: ['onboarding', 'setup', 'start over', 'reset', 'recommencer', 'configuration', 'reiniciar', 'configuração', '重新开始', '设置'],
  },
];

/** The settings that have an action, titled and described in the interface language. */
export function settingsSource(strings: () => Strings, actions: SettingActions): SearchSource {
  const offered = SEARCH_SETTINGS.filter((setting) => actions[setting.id]);
  return {
    search(query) {
      const { t } = strings();
      const hits: SearchHit[] = [];
      for (const setting of offered) {
        const title = t(setting.titleKey);
        const description = t(setting.descriptionKey);
        const fields: SearchField[] = [['primary', title], ['body', description], ...setting.keywords.map((keyword): SearchField => ['meaning', keyword])];
        const { score } = scoreSearchFields(query, fields);
        if (score <= 0) continue;
        hits.push({ key: `setting:${setting.id}`, group: 'settings', score, title, context: description, target: { type: 'setting', settingId: setting.id } });
      }
      return hits;
    },
  };
}

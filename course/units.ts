// The six units of the course, fixed in the application, with their titles in every course locale.
import type { LocalizedText } from './lesson';

export interface CourseUnit {
  id: number;
  title: LocalizedText;
}

export const UNITS: readonly CourseUnit[] = [
  {
    id: 1,
    title: {
      en: 'Essential Foundations',
      fr: 'Fondations Essentielles',
      'pt-BR': 'Fundações Essenciais',
      'de-DE': 'Wesentliche Grundlagen',
      'id-ID': 'Dasar-Dasar Penting',
      'es-419': 'Fundamentos esenciales',
      'it-IT': 'Fondamenti essenziali',
      'ja-JP': '必須の基礎',
      'ko-KR': '필수 기초',
      'ru-RU': 'Основы',
      'vi-VN': 'Nền tảng thiết yếu',
      'zh-CN': '核心基础',
      'zh-TW': '必要基礎',
    },
  },
  {
    id: 2,
    title: {
      en: 'Expanding Daily Life',
      fr: 'Élargir la vie quotidienne',
      'pt-BR': 'Expandindo a Vida Diária',
      'de-DE': 'Sprache für den Alltag erweitern',
      'id-ID': 'Memperluas Bahasa Sehari-hari',
      'es-419': 'Ampliar la vida cotidiana',
      'it-IT': 'Ampliare la lingua di tutti i giorni',
      'ja-JP': '日常表現を広げる',
      'ko-KR': '일상 표현 확장',
      'ru-RU': 'Расширяем повседневную речь',
      'vi-VN': 'Mở rộng giao tiếp hằng ngày',
      'zh-CN': '拓展日常生活',
      'zh-TW': '擴展日常生活',
    },
  },
  {
    id: 3,
    title: {
      en: 'Culture & Nuance',
      fr: 'Culture & Nuance',
      'pt-BR': 'Cultura & Nuances',
      'de-DE': 'Kultur und Nuancen',
      'id-ID': 'Budaya & Nuansa',
      'es-419': 'Cultura y matices',
      'it-IT': 'Cultura e sfumature',
      'ja-JP': '文化とニュアンス',
      'ko-KR': '문화와 뉘앙스',
      'ru-RU': 'Культура и нюансы',
      'vi-VN': 'Văn hóa và sắc thái',
      'zh-CN': '文化与语用细节',
      'zh-TW': '文化與細微差別',
    },
  },
  {
    id: 4,
    title: {
      en: 'Specialized & Academic Language',
      fr: 'Langue Spécialisée & Académique',
      'pt-BR': 'Linguagem Especializada & Acadêmica',
      'de-DE': 'Fach- und Wissenschaftssprache',
      'id-ID': 'Bahasa Khusus & Akademis',
      'es-419': 'Lenguaje especializado y académico',
      'it-IT': 'Linguaggio specialistico e accademico',
      'ja-JP': '専門・学術タイ語',
      'ko-KR': '전문·학술 태국어',
      'ru-RU': 'Специализированная и академическая лексика',
      'vi-VN': 'Ngôn ngữ chuyên ngành và học thuật',
      'zh-CN': '专业与学术语言',
      'zh-TW': '專業與學術語言',
    },
  },
  {
    id: 5,
    title: {
      en: 'Advanced Expression',
      fr: 'Expression Avancée',
      'pt-BR': 'Expressão Avançada',
      'de-DE': 'Fortgeschrittene Ausdrucksformen',
      'id-ID': 'Ungkapan Tingkat Lanjut',
      'es-419': 'Expresión avanzada',
      'it-IT': 'Espressione avanzata',
      'ja-JP': '高度な表現',
      'ko-KR': '고급 표현',
      'ru-RU': 'Продвинутые выражения',
      'vi-VN': 'Diễn đạt nâng cao',
      'zh-CN': '高级表达',
      'zh-TW': '高級表達',
    },
  },
  {
    id: 6,
    title: {
      en: 'Mastering Native Speech',
      fr: 'Maîtriser le Discours Natif',
      'pt-BR': 'Dominando a Fala Nativa',
      'de-DE': 'Natürliche Sprache meistern',
      'id-ID': 'Menguasai Tuturan Alami',
      'es-419': 'Dominar el habla natural',
      'it-IT': 'Parlare come un madrelingua',
      'ja-JP': '自然なタイ語を極める',
      'ko-KR': '원어민식 표현 완성',
      'ru-RU': 'Говорить как носитель',
      'vi-VN': 'Làm chủ lối nói tự nhiên',
      'zh-CN': '掌握地道泰语',
      'zh-TW': '掌握母語水平',
    },
  },
];

export function isCourseUnit(unit: number): boolean {
  return UNITS.some((candidate) => candidate.id === unit);
}

// The dictionary's own texts in the thirteen interface languages (English for any other code).

export interface DictionaryStrings {
  title: string;
  unavailable: string;
  /** The footer's credit line. */
  credit: string;
  download: string;
  /** Said once in the entry view of a language whose edition is not out yet. */
  englishEdition: string;
}

const ENGLISH: DictionaryStrings = {
  title: 'Dictionary',
  unavailable: 'Dictionary unavailable. Check your connection and try again.',
  credit: 'Orvana Dictionary, written for Orvana',
  download: 'Download dictionary',
  englishEdition: 'Meanings are shown in English: the dictionary has no edition in your language yet.',
};

const STRINGS: Readonly<Record<string, DictionaryStrings>> = {
  en: ENGLISH,
  fr: {
    title: 'Dictionnaire',
    unavailable: 'Dictionnaire indisponible. Vérifiez votre connexion et réessayez.',
    credit: 'Dictionnaire Orvana, écrit pour Orvana',
    download: 'Télécharger le dictionnaire',
    englishEdition: "Les sens sont donnés en anglais : le dictionnaire n'a pas encore d'édition française.",
  },
  'pt-BR': {
    title: 'Dicionário',
    unavailable: 'Dicionário indisponível. Verifique sua conexão e tente novamente.',
    credit: 'Dicionário Orvana, escrito para o Orvana',
    download: 'Baixar dicionário',
    englishEdition: 'Os significados aparecem em inglês: o dicionário ainda não tem edição em português.',
  },
  'de-DE': {
    title: 'Wörterbuch',
    unavailable: 'Wörterbuch nicht verfügbar. Prüfe deine Verbindung und versuche es erneut.',
    credit: 'Orvana-Wörterbuch, geschrieben für Orvana',
    download: 'Wörterbuch herunterladen',
    englishEdition: 'Die Bedeutungen stehen auf Englisch: Das Wörterbuch hat noch keine deutsche Ausgabe.',
  },
  'id-ID': {
    title: 'Kamus',
    unavailable: 'Kamus tidak tersedia. Periksa koneksi Anda dan coba lagi.',
    credit: 'Kamus Orvana, ditulis untuk Orvana',
    download: 'Unduh kamus',
    englishEdition: 'Arti ditampilkan dalam bahasa Inggris: kamus ini belum memiliki edisi bahasa Indonesia.',
  },
  'es-419': {
    title: 'Diccionario',
    unavailable: 'Diccionario no disponible. Revisa tu conexión e inténtalo de nuevo.',
    credit: 'Diccionario Orvana, escrito para Orvana',
    download: 'Descargar diccionario',
    englishEdition: 'Los significados se muestran en inglés: el diccionario aún no tiene edición en español.',
  },
  'it-IT': {
    title: 'Dizionario',
    unavailable: 'Dizionario non disponibile. Controlla la connessione e riprova.',
    credit: 'Dizionario Orvana, scritto per Orvana',
    download: 'Scarica il dizionario',
    englishEdition: "I significati sono in inglese: il dizionario non ha ancora un'edizione italiana.",
  },
  'ja-JP': {
    title: '辞書',
    unavailable: '辞書を利用できません。接続を確認して、もう一度お試しください。',
    credit: 'Orvana 辞書（Orvana のために執筆）',
    download: '辞書をダウンロード',
    englishEdition: '意味は英語で表示されます。この辞書の日本語版はまだありません。',
  },
  'ko-KR': {
    title: '사전',
    unavailable: '사전을 사용할 수 없습니다. 연결을 확인하고 다시 시도하세요.',
    credit: 'Orvana 사전, Orvana를 위해 집필',
    download: '사전 다운로드',
    englishEdition: '뜻은 영어로 표시됩니다. 이 사전의 한국어판은 아직 없습니다.',
  },
  'ru-RU': {
    title: 'Словарь',
    unavailable: 'Словарь недоступен. Проверьте подключение и попробуйте снова.',
    credit: 'Словарь Orvana, написан для Orvana',
    download: 'Скачать словарь',
    englishEdition: 'Значения показаны на английском: русского издания словаря пока нет.',
  },
  'vi-VN': {
    title: 'Từ điển',
    unavailable: 'Không dùng được từ điển. Hãy kiểm tra kết nối và thử lại.',
    credit: 'Từ điển Orvana, biên soạn cho Orvana',
    download: 'Tải từ điển',
    englishEdition: 'Nghĩa được hiển thị bằng tiếng Anh: từ điển chưa có bản tiếng Việt.',
  },
  'zh-CN': {
    title: '词典',
    unavailable: '词典不可用。请检查网络连接后重试。',
    credit: 'Orvana 词典，为 Orvana 编写',
    download: '下载词典',
    englishEdition: '释义以英语显示：本词典尚无中文版。',
  },
  'zh-TW': {
    title: '詞典',
    unavailable: '詞典無法使用。請檢查網路連線後再試一次。',
    credit: 'Orvana 詞典，為 Orvana 編寫',
    download: '下載詞典',
    englishEdition: '釋義以英文顯示：本詞典尚無中文版。',
  },
};

export function dictionaryStrings(locale: string): DictionaryStrings {
  return Object.hasOwn(STRINGS, locale) ? STRINGS[locale]! : ENGLISH;
}

/** The licence the footer names; the same in every language. */
export const DICTIONARY_LICENSE = 'CC BY-SA 4.0';

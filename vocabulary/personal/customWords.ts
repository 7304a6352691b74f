// The learner's saved words in `custom_words`: one document per word, owned through its `uid`.
import {
  autoId,
  COLLECTIONS,
  collection,
  doc,
  orderBy,
  query,
  readDoc,
  readTimestampMs,
  serverTimestamp,
  watchQuery,
  where,
  type DocumentSnapshot,
  type DocumentStore,
  type Unsubscribe,
} from '../../cloud';

/** A word as the learner gives it, before it is saved. */
export interface WordDraft {
  thai: string;
  phonetic: string;
  translation: string;
}

export interface CustomWord extends WordDraft {
  /** The document id. */
  id: string;
  /** The interface language when it was saved. */
  languageCode: string;
  /** Milliseconds; a save still on its way to the server reads as its local estimate. */
  createdAt: number;
  /** The personal lesson that used it; absent while the word is unassigned. */
  lessonId?: string;
}

const WORDS_SCOPE = 'custom_vocab/words';

const text = (value: unknown) => (typeof value === 'string' ? value : '');
const wordsRef = () => collection(COLLECTIONS.CUSTOM_WORDS);

/** Trimmed fields; a draft without Thai is no word. */
function cleanDraft(draft: WordDraft): WordDraft {
  return { thai: draft.thai.trim(), phonetic: draft.phonetic.trim(), translation: draft.translation.trim() };
}

function customWordOf(snapshot: DocumentSnapshot): CustomWord {
  const data = snapshot.data() ?? {};
  const lessonId = text(data.lessonId);
  return {
    id: snapshot.id,
    thai: text(data.thai),
    phonetic: text(data.phonetic),
    translation: text(data.translation),
    languageCode: text(data.languageCode),
    createdAt: readTimestampMs(data.createdAt),
    ...(lessonId && { lessonId }),
  };
}

export const isUnassigned = (word: CustomWord) => word.lessonId === undefined;

/** The learner's words, oldest first. */
function learnerWordsQuery(uid: string) {
  return query(wordsRef(), where('uid', '==', uid), orderBy('createdAt', 'asc'));
}

/** Saves the words in one batched write; resolves them with their new ids. */
export async function saveCustomWords(store: DocumentStore, uid: string, drafts: readonly WordDraft[], languageCode: string): Promise<CustomWord[]> {
  const words = drafts.map(cleanDraft).filter((draft) => draft.thai !== '');
  if (!uid) throw new Error('You need to be signed in to save words.');
  if (words.length === 0) throw new Error('No Thai word available to save.');
  const batch = store.batch();
  const now = Date.now();
  // Words of one save share their time, and the store orders ties by id: ids that sort in the
  // order given keep the words in the learner's order.
  const base = autoId();
  const saved = words.map((word, index) => {
    const ref = doc(wordsRef(), `${base}${String(index).padStart(3, '0')}`);
    batch.set(ref, { uid, ...word, languageCode, createdAt: serverTimestamp() });
    return { id: ref.id, ...word, languageCode, createdAt: now };
  });
  await batch.commit();
  return saved;
}

/** The learner's own word, or an error: nobody changes another learner's words. */
async function ownWord(store: DocumentStore, uid: string, id: string) {
  const ref = doc(COLLECTIONS.CUSTOM_WORDS, id);
  const snapshot = await readDoc(store, ref, { scope: WORDS_SCOPE });
  if (!snapshot.exists() || snapshot.get('uid') !== uid) throw new Error('That word is not in your Cloud Dictionary.');
  return ref;
}

/** Changes a word's Thai, romanization and translation; a lesson that used it keeps it. */
export async function updateCustomWord(store: DocumentStore, uid: string, id: string, draft: WordDraft): Promise<void> {
  const word = cleanDraft(draft);
  if (!word.thai) throw new Error('No Thai word available to save.');
  await store.updateDoc(await ownWord(store, uid, id), { ...word });
}

/** Removes the word's document only: a lesson that used it and its review entry stay. */
export async function deleteCustomWord(store: DocumentStore, uid: string, id: string): Promise<void> {
  await store.deleteDoc(await ownWord(store, uid, id));
}

/** The learner's words, live, oldest first. */
export function subscribeToCustomWords(store: DocumentStore, uid: string, onChange: (words: CustomWord[]) => void, onError: (error: Error) => void): Unsubscribe {
  return watchQuery(store, learnerWordsQuery(uid), { next: (snapshot) => onChange(snapshot.docs.map(customWordOf)), error: onError }, { scope: WORDS_SCOPE });
}

// The local cloud back end in the real window, on the web view's own IndexedDB: every
// conformance case, and the app's own store and session across a real restart.
import { describe, expect, it } from 'vitest';
import { CONFORMANCE_CASES } from '../../cloud/conformance';
import { useApp } from './harness';

const { app, restart } = useApp({ hooks: true });

interface Report {
  passed: number;
  failed: number;
  skipped: number;
  failures: { name: string; message: string }[];
}

interface StoredState {
  uid: string | null;
  document: Record<string, unknown> | null;
  queried: string[];
}

// Reads what the restart check wrote: the session, the document and an indexed query on it.
const READ_BACK = `const [path] = args;
  const hooks = window.__ORVANA_TEST__;
  const { store, auth } = await hooks.cloud.services();
  const uid = await new Promise((resolve) => {
    const stop = auth.onAuthStateChanged((user) => { resolve(user?.uid ?? null); queueMicrotask(() => stop()); });
  });
  const snapshot = await store.getDoc(hooks.cloud.doc(path));
  const { query, where, collection } = hooks.cloud;
  const found = uid ? await store.getDocs(query(collection(path.split('/')[0]), where('uid', '==', uid))) : { docs: [] };
  const data = snapshot.data();
  return {
    uid,
    document: data ? { ...data, savedAt: typeof data.savedAt?.toMillis === 'function' ? 'timestamp' : data.savedAt } : null,
    queried: found.docs.map((d) => d.id),
  };`;

describe('local cloud back end in the web view', () => {
  it('passes every conformance case', async () => {
    const report = await app().run<Report>('return await window.__ORVANA_TEST__.cloud.runLocalConformance()');
    expect(report.failures).toEqual([]);
    // Cases needing another instance run too: the page opens peers on the same database.
    expect(report).toMatchObject({ passed: CONFORMANCE_CASES.length, failed: 0, skipped: 0 });
  });

  it('keeps documents and the session of the app across a restart', async () => {
    const path = 'e2e_restart/kept';
    const uid = await app().run<string>(
      `const [path] = args;
       const hooks = window.__ORVANA_TEST__;
       const { store, auth } = await hooks.cloud.services();
       const user = await auth.createUserWithEmailAndPassword('restart@orvana.test', 'restart password');
       await store.setDoc(hooks.cloud.doc(path), {
         uid: user.uid, word: 'สวัสดี', scores: { '1.3': 90 }, savedAt: hooks.cloud.serverTimestamp(),
       });
       return user.uid;`,
      path,
    );
    await restart();
    const state = await app().run<StoredState>(READ_BACK, path);
    expect(state).toEqual({
      uid,
      document: { uid, word: 'สวัสดี', scores: { '1.3': 90 }, savedAt: 'timestamp' },
      queried: ['kept'],
    });
  });
});

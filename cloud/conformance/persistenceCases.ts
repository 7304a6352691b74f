import { doc } from '../refs';
import { storagePathFromUrl } from '../storagePaths';
import { serverTimestamp } from '../values';
import { check, equal, eventually } from './assert';
import { ONE_PIXEL_PNG } from './storageCases';
import type { ConformanceCase } from './types';

export const persistenceCases: ConformanceCase[] = [
  {
    name: 'persistence: documents, files and the session survive a restart',
    needsPeer: true,
    async run({ services, collection: named, email, openPeer }) {
      const ref = doc(named('restart'), 'a');
      const first = await openPeer!();
      let uid = '';
      let url = '';
      try {
        uid = (await first.auth.createUserWithEmailAndPassword(email('restart'), 'restart password')).uid;
        await first.store.setDoc(ref, { kept: true, at: serverTimestamp() });
        await first.storage.upload(`profile-photos/${uid}/avatar.png`, ONE_PIXEL_PNG, { contentType: 'image/png' });
        url = await first.storage.getDownloadUrl(`profile-photos/${uid}/avatar.png`);
      } finally {
        await first.close();
      }
      const second = await openPeer!();
      try {
        let reported: string | null | undefined;
        const stop = second.auth.onAuthStateChanged((user) => (reported = user?.uid ?? null));
        await eventually(() => reported !== undefined, 'the session is reported after the restart');
        stop();
        equal(reported, uid, 'the learner is still signed in');
        equal((await second.store.getDoc(ref)).get('kept'), true, 'the document is still there');
        check(typeof (await second.storage.displayUrl(url)) === 'string', 'the stored photo still shows');
        const path = storagePathFromUrl(url);
        equal(path, `profile-photos/${uid}/avatar.png`, 'the removal finds the path in the stored address');
        await second.storage.delete(path!);
        await second.auth.signOut();
      } finally {
        await second.close();
      }
      await eventually(() => services.auth.currentUser === null, 'other windows follow the sign-out');
    },
  },
];

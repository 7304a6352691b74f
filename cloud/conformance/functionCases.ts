import { collection, doc } from '../refs';
import { hasErrorCode } from '../errors';
import { check, equal, rejects } from './assert';
import { ONE_PIXEL_PNG } from './storageCases';
import type { ConformanceCase } from './types';

export const functionCases: ConformanceCase[] = [
  {
    name: 'functions: those that need a server fail at once with "unimplemented", never "unavailable"',
    only: 'local',
    async run({ services: { functions } }) {
      for (const name of ['generateSpeechAudio', 'generateDialogueAudio', 'createLiveSession', 'sendTestPushNotification']) {
        const error = await rejects(functions.call(name, { text: 'x' }, { timeoutMs: 1000 }), 'unimplemented', name);
        check(!hasErrorCode(error, 'unavailable') && /cloud service/.test(error.message), `${name} says it needs the cloud service`);
      }
    },
  },
  {
    name: 'functions: deleteUserAccount removes the learner’s data and account only',
    only: 'local',
    async run({ services: { auth, store, storage, functions }, email }) {
      const other = await auth.createUserWithEmailAndPassword(email('stays'), 'password 1');
      const otherWord = await store.addDoc(collection('custom_words'), { uid: other.uid, thai: 'น้ำ' });
      const address = email('leaves');
      const user = await auth.createUserWithEmailAndPassword(address, 'password 2');
      const mine = [
        doc('users', user.uid),
        doc('users', user.uid, 'toolProgress', 'speech'),
        doc('public_profiles', user.uid),
        doc('daily_plan_completions', `${user.uid}_2025-01-01`),
        await store.addDoc(collection('custom_words'), { uid: user.uid, thai: 'ไฟ' }),
      ];
      for (const ref of mine.slice(0, 4)) await store.setDoc(ref, { uid: user.uid });
      await storage.upload(`profile-photos/${user.uid}/avatar.png`, ONE_PIXEL_PNG, { contentType: 'image/png' });
      const reply = await functions.call<{ summary: { firestoreTargets: string[]; storagePrefixes: string[] } }>('deleteUserAccount');
      equal([...reply.summary.firestoreTargets].sort(), mine.map((ref) => ref.path).sort(), 'the summary lists the removed documents');
      equal(reply.summary.storagePrefixes, [`profile-photos/${user.uid}/`], 'and the removed folders');
      for (const ref of mine) check(!(await store.getDoc(ref)).exists(), `${ref.path} is gone`);
      await rejects(storage.getBytes(`profile-photos/${user.uid}/avatar.png`), 'storage/object-not-found', 'the photo is gone');
      check(auth.currentUser === null, 'the learner is signed out');
      await rejects(auth.signInWithEmailAndPassword(address, 'password 2'), 'auth/user-not-found', 'the account is gone');
      check((await store.getDoc(otherWord)).exists(), 'another learner’s data stays');
      await auth.signInWithEmailAndPassword(email('stays'), 'password 1');
      await auth.signOut();
    },
  },
];

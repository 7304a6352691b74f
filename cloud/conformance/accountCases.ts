import type { CloudUser } from '../contract';
import { check, equal, eventually, rejects } from './assert';
import type { ConformanceCase } from './types';

const PASSWORD = 'correct horse 7';

export const accountCases: ConformanceCase[] = [
  {
    name: 'accounts: create, sign out and sign in again, with state reports',
    async run({ services: { auth }, email }) {
      const reports: (CloudUser | null)[] = [];
      const current = () => auth.currentUser;
      const stop = auth.onAuthStateChanged((user) => reports.push(user));
      try {
        await eventually(() => reports.length === 1, 'the state is reported once at start');
        const address = email('cycle');
        const created = await auth.createUserWithEmailAndPassword(address, PASSWORD);
        check(created.uid.length > 0 && created.email === address, 'the new user carries a uid and the e-mail');
        check(created.providerIds.includes('password'), 'the account signs in with a password');
        await eventually(() => reports[reports.length - 1]?.uid === created.uid, 'the sign-up is reported');
        await auth.signOut();
        await eventually(() => reports[reports.length - 1] === null, 'the sign-out is reported');
        check(current() === null, 'nobody is signed in');
        const signedIn = await auth.signInWithEmailAndPassword(address.toUpperCase(), PASSWORD);
        equal(signedIn.uid, created.uid, 'the same account signs in, whatever the case of the address');
        equal(current()?.uid, created.uid, 'and is the current user');
        await auth.refreshIdToken();
      } finally {
        stop();
        await auth.signOut();
      }
    },
  },
  {
    name: 'accounts: failures carry the codes the sign-in screen maps',
    async run({ services: { auth, capabilities }, email }) {
      const exact = capabilities.kind === 'local';
      const address = email('codes');
      await rejects(auth.createUserWithEmailAndPassword('not-an-address', PASSWORD), 'auth/invalid-email', 'a malformed address');
      await rejects(auth.createUserWithEmailAndPassword(address, '12345'), 'auth/weak-password', 'a 5-character password');
      await auth.createUserWithEmailAndPassword(address, '123456');
      await auth.signOut();
      await rejects(auth.createUserWithEmailAndPassword(address, PASSWORD), 'auth/email-already-in-use', 'a second account with one address');
      await rejects(auth.signInWithEmailAndPassword(address, 'wrong password'), exact ? 'auth/wrong-password' : ['auth/wrong-password', 'auth/invalid-credential'], 'a wrong password');
      await rejects(
        auth.signInWithEmailAndPassword(email('nobody'), PASSWORD),
        exact ? 'auth/user-not-found' : ['auth/user-not-found', 'auth/invalid-credential'],
        'an unknown address',
      );
      await rejects(auth.signInWithEmailAndPassword('bad', PASSWORD), 'auth/invalid-email', 'a malformed address at sign-in');
      check(auth.currentUser === null, 'failed attempts sign nobody in');
    },
  },
  {
    name: 'accounts: this computer offers e-mail and password only',
    only: 'local',
    async run({ services: { auth, capabilities, appCheck, messaging }, email }) {
      equal(
        capabilities,
        { kind: 'local', federatedSignIn: false, passwordResetEmail: false, dataStaysOnDevice: true },
        'capabilities tell screens what is offered',
      );
      await rejects(auth.sendPasswordResetEmail(email('reset')), 'auth/operation-not-allowed', 'a password reset e-mail');
      await rejects(auth.signInWithCredentialJson('{"providerId":"google.com"}'), 'auth/operation-not-allowed', 'a Google credential');
      check(!appCheck.enabled && !(await messaging.isSupported()), 'no App Check and no push here');
    },
  },
];

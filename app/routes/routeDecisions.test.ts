import { describe, expect, it } from 'vitest';
import { anonymousDecision, authDecision, rootDecision, signedInDecision, type RouteSession } from './routeDecisions';

const base: RouteSession = { user: null, userProfile: null, loading: false, profileLoadError: false, authHint: false, authInitError: false };
const user = { uid: 'u1' };
const finished = { hasCompletedOnboardingV2: true };
const unfinished = { hasCompletedOnboardingV2: false };

describe('the root redirect', () => {
  it.each([
    ['a fresh installation while loading', { loading: true }, false, { kind: 'redirect', to: '/onboarding' }],
    ['a returning learner while loading', { loading: true }, true, { kind: 'blank' }],
    ['an auth hint while loading', { loading: true, authHint: true }, false, { kind: 'blank' }],
    ['a fresh installation', {}, false, { kind: 'redirect', to: '/onboarding' }],
    ['after a sign-out', {}, true, { kind: 'redirect', to: '/auth?mode=signIn' }],
    ['a learner with a finished onboarding', { user, userProfile: finished }, true, { kind: 'redirect', to: '/home' }],
    ['a learner with an unfinished onboarding', { user, userProfile: unfinished }, true, { kind: 'redirect', to: '/onboarding' }],
    ['a new account without a profile', { user }, true, { kind: 'redirect', to: '/onboarding' }],
    ['a learner whose profile failed to load', { user, profileLoadError: true }, true, { kind: 'redirect', to: '/home' }],
  ])('%s', (_, session, hasOpenedApp, expected) => {
    expect(rootDecision({ ...base, ...session }, hasOpenedApp)).toEqual(expected);
  });
});

describe('guards', () => {
  it.each([
    ['connection error first', { authInitError: true, loading: true }, { kind: 'connectionError' }],
    ['splash while loading', { loading: true, user }, { kind: 'splash' }],
    ['continues with a finished onboarding', { user, userProfile: finished }, { kind: 'continue' }],
    ['onboarding when unfinished', { user, userProfile: unfinished }, { kind: 'redirect', to: '/onboarding' }],
    ['profile error without a profile', { user, profileLoadError: true }, { kind: 'profileError' }],
    ['sign-in without a user', {}, { kind: 'redirect', to: '/auth?mode=signIn' }],
    ['sign-in for a new account', { user }, { kind: 'redirect', to: '/auth?mode=signIn' }],
  ])('signed-in wrapper: %s', (_, session, expected) => {
    expect(signedInDecision({ ...base, ...session })).toEqual(expected);
  });

  it.each([
    ['splash while a hinted session loads', { loading: true, authHint: true }, { kind: 'splash' }],
    ['the sign-in screen while an unhinted session loads', { loading: true }, { kind: 'continue' }],
    ['the sign-in screen without a user', {}, { kind: 'continue' }],
    ['home for a finished learner', { user, userProfile: finished }, { kind: 'redirect', to: '/home' }],
    ['home (and its profile error) after a failed load', { user, profileLoadError: true }, { kind: 'redirect', to: '/home' }],
    ['onboarding for a new account', { user }, { kind: 'newAccount' }],
  ])('"/auth": %s', (_, session, expected) => {
    expect(authDecision({ ...base, ...session })).toEqual(expected);
  });

  it.each([
    ['splash while a user loads', { loading: true, user }, { kind: 'splash' }],
    ['continues while an unhinted session loads', { loading: true }, { kind: 'continue' }],
    ['home for a signed-in learner', { user, userProfile: finished }, { kind: 'redirect', to: '/home' }],
    ['continues to onboarding without a user', {}, { kind: 'continue' }],
  ])('"/welcome": %s', (_, session, expected) => {
    expect(anonymousDecision({ ...base, ...session })).toEqual(expected);
  });
});

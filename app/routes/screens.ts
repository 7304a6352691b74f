// The screen each route shows, loaded on demand: a screen module's default export receives the
// route's parameters and query (`ScreenProps`). Routes whose screen is not listed show the
// not-ready screen.
import type { ComponentType } from 'react';
import type { ScreenProps } from '../../base/routes/paths';

type ScreenModule = () => Promise<{ default: ComponentType<ScreenProps> }>;

export const SCREEN_MODULES: Readonly<Record<string, ScreenModule>> = {
  // Its own build entry too, so that the start page can preload it for a first visit.
  OnboardingRoute: () => import('../onboarding/onboardingEntry'),
  HomeRoute: () => import('./HomeRoute'),
  LessonRoute: () => import('../../course/screens/LessonScreen'),
  LessonTestRoute: () => import('../../course/screens/LessonTestScreen'),
  UnitTestRoute: () => import('../../course/screens/UnitTestScreen'),
  ReviewRoute: () => import('../../course/screens/ReviewLessonScreen'),
  VocabularyRoute: () => import('../../vocabulary/myDictionary/MyDictionaryScreen'),
};

export const loadNotReadyScreen: ScreenModule = () => import('../frame/NotReadyScreen');

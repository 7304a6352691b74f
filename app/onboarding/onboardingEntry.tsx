// The onboarding module: built as "/onboarding-entry.js", which the start page preloads for an
// onboarding entry, and loaded by the route table for "/onboarding".
import { useNavigate } from 'react-router';
import { PATHS, SIGN_IN_PATH } from '../../base/routes/paths';
import { OnboardingExperience } from './screens/OnboardingExperience';

export default function OnboardingRoute() {
  const navigate = useNavigate();
  return <OnboardingExperience onSignIn={() => navigate(SIGN_IN_PATH)} onComplete={() => navigate(PATHS.home, { replace: true })} />;
}

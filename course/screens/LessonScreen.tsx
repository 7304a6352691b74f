// The lesson route: the lesson resolved (a loading screen meanwhile, home when there is none),
// then shown at the section the address names. Back goes home and keeps no history entry.
import { useEffect } from 'react';
import { useNavigate } from 'react-router';
import { PATHS, type ScreenProps } from '../../base/routes/paths';
import { lessonQuery } from '../../base/routes/queryParams';
import { useSession } from '../../learner';
import { useLessonRoute } from '../catalogHooks';
import { LessonView } from '../lesson/LessonView';
import { LoadingScreen } from './LoadingScreen';

export default function LessonScreen({ params, query }: ScreenProps<typeof PATHS.lesson>) {
  const navigate = useNavigate();
  const { tab, word } = lessonQuery(query);
  const { user, userProfile } = useSession();
  const { lesson, loading } = useLessonRoute(params.lessonId, { userId: user?.uid ?? null, profile: userProfile });

  useEffect(() => {
    if (!loading && !lesson) navigate(PATHS.home, { replace: true });
  }, [loading, lesson, navigate]);

  if (!lesson) return <LoadingScreen />;
  return <LessonView key={lesson.id} lesson={lesson} initialSection={tab} focusWord={word} onBack={() => navigate(PATHS.home, { replace: true })} />;
}

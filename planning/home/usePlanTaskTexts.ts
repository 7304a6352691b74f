import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { useStore } from '../../base/services/useStore';
import { CATALOG } from '../../course/catalogService';
import type { LearnerFields } from '../../learner';
import type { PlanTask } from '../plan';
import { taskText, type TaskText } from './taskTexts';

/** The texts of plan tasks in the interface language, with their lessons' titles. */
export function usePlanTaskTexts(learner: LearnerFields): (task: PlanTask) => TaskText {
  const strings = useStrings();
  const catalog = useService(CATALOG);
  useStore(catalog);
  return (task) => taskText(task, strings, task.lessonId ? catalog.lessons().find((lesson) => lesson.id === task.lessonId) : undefined, learner);
}

// Course progress: the learner's worksheet submissions and what counts as completed, mastered,
// done and next, and the unit the home screen opens.
export { createWorksheetProgressService, WORKSHEET_PROGRESS, type LessonSubmissions, type WorksheetProgressService, type WorksheetSubmission } from './worksheetProgress';
export {
  hasCourseHistory,
  isLessonCompleted,
  isLessonMastered,
  isUnitCompleted,
  isUnitPassed,
  isWorksheetDone,
  lessonMasteryPercent,
  nextLesson,
} from './courseProgress';
export { CUSTOM_LESSONS_SECTION, readHomeUnit, resolveHomeUnit, type HomeUnit, type HomeUnitInput } from './homeUnit';

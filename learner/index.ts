// The learner: the learner document (its type, field readers and writers), the public profile,
// the profile service, the session every layer reads, the profile photo and the avatar.
export {
  conversationPracticeCounts,
  customLessonThreshold,
  learnerNumber,
  learnerText,
  onboardingAnswers,
  onboardingPlanFigures,
  readingPagesViewed,
  reviewSchedule,
  starredWords,
  testRetakes,
  testScores,
  unitTestScores,
  unlockedThemes,
  weekPoints,
  weeklyPoints,
  worksheetProgress,
  type LearnerDocument,
  type LearnerFields,
  type ReviewEntry,
  type UnitTestResult,
  type WorksheetSubmission,
} from './learnerDocument';
export {
  LEARNER_MAP_FIELDS,
  createLearnerDocument,
  learnerEntryPath,
  learnerRef,
  mergeLearnerDocument,
  publicProfileRef,
  updateLearnerDocument,
  updateLearnerDocumentInTransaction,
  type LearnerMapField,
} from './learnerWrites';
export { fullPublicProfile, type PublicProfile } from './publicProfile';
export { fullName, preferredName, thaiDisplayName } from './names';
export {
  DeleteUserAccountError,
  PROFILES,
  createUserProfileService,
  profileCreationRecord,
  type DeleteAccountErrorCode,
  type OnboardingFields,
  type UserProfileService,
} from './profileService';
export { browserDeviceInfo } from './deviceInfo';
export { SESSION, useSession, type SessionService, type SessionState, type SignInProvider } from './session';
export { PROFILE_PHOTOS, ProfilePhotoError, createProfilePhotoService, decodePicture, type ProfilePhotoService } from './profilePhotos';
export { avatarChoices, learnerAvatar } from './avatars';
export { Avatar, AvatarPicture } from './Avatar';
export { ProfileButton } from './ProfileButton';
export { LIVE_LEARNER, createLiveLearner, type LiveLearner, type LiveLearnerState } from './liveLearner';

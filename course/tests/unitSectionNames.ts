import type { UnitSectionId } from './testQuestions';

/** The string key of each unit test section's name. */
export const UNIT_SECTION_NAMES: Readonly<Record<UnitSectionId, string>> = {
  vocabulary: 'unitTestSectionVocabulary',
  situational: 'unitTestSectionSituational',
  listening: 'unitTestSectionListening',
  production: 'unitTestSectionProduction',
};

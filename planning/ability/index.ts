// The learner's estimated ability in Thai: the computation, the compact context for model
// prompts, and the application-wide service that keeps both current.
export { generateLanguageAbilityContext, getCEFRDescription, type AbilityContext, type SkillEstimate } from './abilityContext';
export { NO_ACTIVITY, type AbilityActivity, type AbilityInputs, type SpeechSession } from './abilityInputs';
export { conversationLevel, generateCompactContext } from './compactContext';
export { CEFR_LEVELS, type CefrLevel, type SubLevel } from './curves';
export { ABILITY, createAbilityEstimate, type AbilityActivitySources, type AbilityEstimate, type AbilityState } from './abilityService';

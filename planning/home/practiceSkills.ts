// The practice grid's skills in their order. A skill gets its address once its screen exists;
// until then its tile says "Soon".
export interface PracticeSkill {
  id: string;
  label: string;
  icon: string;
  /** Null while the skill's screen is not built. */
  path: string | null;
  needsNetwork: boolean;
}

export const PRACTICE_SKILLS: readonly PracticeSkill[] = [
  { id: 'conversation', label: 'practiceConversation', icon: 'forum', path: null, needsNetwork: true },
  { id: 'writing', label: 'practiceWriting', icon: 'draw', path: null, needsNetwork: false },
  { id: 'alphabet', label: 'practiceReading', icon: 'abc', path: null, needsNetwork: false },
  { id: 'speech', label: 'practiceSpeech', icon: 'campaign', path: null, needsNetwork: true },
  { id: 'culture', label: 'practiceCulture', icon: 'movie', path: null, needsNetwork: false },
  { id: 'stories', label: 'practiceStories', icon: 'menu_book', path: null, needsNetwork: false },
];

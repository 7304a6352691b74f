// What the profile editor asks the language model: follow-up questions about the learner's
// life, a paragraph made from the answers, and Thai spellings of names.
import { ModelParseError, thinkingConfig, userTurn, type ModelClient } from '../../assistant';
import { serviceKey } from '../../base/services/registry';

const TIME_LIMIT_MS = 30_000;

export interface FollowUpQuestion {
  id: string;
  question: string;
  type: 'chips' | 'short_text';
  options: string[];
}

export interface ProfileAssistant {
  /** Which follow-up questions would round out what the learner wrote; none when enough is covered or the answer is unreadable. */
  followUpQuestions(context: string, languageName: string): Promise<FollowUpQuestion[]>;
  /** One paragraph in the learner's own voice from what they wrote and answered; the plain answer when it is not JSON. */
  synthesizeContext(context: string, answers: ReadonlyArray<{ question: string; answer: string }>): Promise<string>;
  /** Thai spellings of romanized names. */
  thaiNames(firstName: string, lastName: string): Promise<{ firstNameThai: string; lastNameThai: string }>;
}

export const PROFILE_ASSISTANT = serviceKey<ProfileAssistant>('profileAssistant');

export function createProfileAssistant(model: ModelClient): ProfileAssistant {
  async function followUpQuestions(context: string, languageName: string): Promise<FollowUpQuestion[]> {
    const prompt = [
      'A learner of Thai wrote this about their life in Thailand:',
      `"""${context}"""`,
      'Check which of five aspects it covers: where they live (location), their living situation (living), who they speak Thai with (people), why they learn Thai (motivation), and their daily environment (environment).',
      'If 3 or more are covered, answer {"needsFollowUp": false, "questions": []}.',
      `Otherwise answer {"needsFollowUp": true, "questions": [...]} with 2 or 3 short questions in ${languageName} about uncovered aspects.`,
      'Each question is {"id": one of "location", "living", "people", "motivation", "environment", "question": text, "type": "chips" or "short_text", "options": for chips 4 to 6 answers of 2 to 4 words each, else []}.',
    ].join('\n');
    let answer: { needsFollowUp?: unknown; questions?: unknown };
    try {
      answer = await model.generateJson(
        { model: 'FLASH', contents: userTurn(prompt), generationConfig: { thinkingConfig: thinkingConfig('LOW') } },
        { label: 'follow-up questions', timeout: { ms: TIME_LIMIT_MS, message: 'Follow-up question generation timed out' } },
      );
    } catch (error) {
      if (error instanceof ModelParseError) return [];
      throw error;
    }
    if (answer.needsFollowUp !== true || !Array.isArray(answer.questions)) return [];
    return answer.questions.flatMap((raw): FollowUpQuestion[] => {
      const item = raw as Partial<FollowUpQuestion>;
      if (typeof item.id !== 'string' || typeof item.question !== 'string') return [];
      const options = Array.isArray(item.options) ? item.options.filter((option): option is string => typeof option === 'string') : [];
      const type = item.type === 'chips' && options.length > 0 ? 'chips' : 'short_text';
      return [{ id: item.id, question: item.question, type, options: type === 'chips' ? options : [] }];
    });
  }

  async function synthesizeContext(context: string, answers: ReadonlyArray<{ question: string; answer: string }>): Promise<string> {
    const prompt = [
      'A learner of Thai described their life and answered a few questions.',
      `What they wrote: """${context}"""`,
      ...answers.map(({ question, answer }) => `Q: ${question}\nA: ${answer}`),
      'Write one paragraph of 3 to 5 sentences in English, in the first person, keeping the learner\'s own voice and style.',
      'Answer as JSON: {"context": the paragraph}.',
    ].join('\n');
    const text = await model.generateText(
      { model: 'FLASH', contents: userTurn(prompt), generationConfig: { responseMimeType: 'application/json', thinkingConfig: thinkingConfig('LOW') } },
      { timeout: { ms: TIME_LIMIT_MS, message: 'Context synthesis timed out' } },
    );
    try {
      const parsed = JSON.parse(text) as { context?: unknown };
      if (typeof parsed.context === 'string' && parsed.context.trim()) return parsed.context.trim();
    } catch {
      // Not JSON: the answer itself is the paragraph.
    }
    return text.trim();
  }

  async function thaiNames(firstName: string, lastName: string): Promise<{ firstNameThai: string; lastNameThai: string }> {
    const prompt = [
      'Write these names in Thai script the way a Thai speaker would spell them from their sound.',
      `First name: ${firstName}`,
      `Last name: ${lastName}`,
      'Answer as JSON: {"firstNameThai": text, "lastNameThai": text}; an empty name stays "".',
    ].join('\n');
    let answer: { firstNameThai?: unknown; lastNameThai?: unknown };
    try {
      answer = await model.generateJson(
        { model: 'FLASH', contents: userTurn(prompt), generationConfig: { thinkingConfig: thinkingConfig('HIGH') } },
        { label: 'name translation' },
      );
    } catch (error) {
      if (error instanceof ModelParseError) throw new Error('Failed to parse translation result');
      throw error;
    }
    if (typeof answer.firstNameThai !== 'string' || typeof answer.lastNameThai !== 'string') throw new Error('Failed to parse translation result');
    return { firstNameThai: answer.firstNameThai.trim(), lastNameThai: answer.lastNameThai.trim() };
  }

  return { followUpQuestions, synthesizeContext, thaiNames };
}

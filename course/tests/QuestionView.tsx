import { useCallback } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { BlankField } from '../worksheet/BlankField';
import type { SuggestionEntry } from '../worksheet/suggestions';
import { ChoiceOptions } from './ChoiceOptions';
import { ConvertButton } from './ConvertButton';
import { JumbledAnswer } from './JumbledAnswer';
import { ListeningPlayer } from './ListeningPlayer';
import styles from './QuestionView.module.css';
import type { TestDisplay } from './testDisplay';
import type { DialogueLine, TestAnswer, TestQuestion } from './testQuestions';

export interface QuestionViewProps {
  question: TestQuestion;
  answer: TestAnswer | undefined;
  display: TestDisplay;
  /** Typing help for fill-ins. */
  suggestions: readonly SuggestionEntry[];
  /** The dialogue's audio address, for a listening section. */
  dialogueAudio(lines: readonly DialogueLine[]): Promise<string>;
  onAnswer(answer: TestAnswer): void;
  /** Enter in a text field. */
  onSubmit(): void;
  /** Romanized text to Thai script; null without a language model. */
  convert: ((text: string) => Promise<string>) | null;
}

/** One question of a test and the learner's answer to it. */
export function QuestionView({ question, answer, display, suggestions, dialogueAudio, onAnswer, onSubmit, convert }: QuestionViewProps) {
  const { t } = useStrings();
  const loadAudio = useCallback(() => (question.type === 'LISTENING' ? dialogueAudio(question.dialogue) : Promise.reject(new Error('No dialogue'))), [question, dialogueAudio]);
  const thai = display.thaiScript ? 'thai' : undefined;

  switch (question.type) {
    case 'VOCAB_MC':
    case 'APP_MC':
      return (
        <div className={styles.question} data-question={question.type}>
          <h2 className={styles.prompt}>{display.show(question.question)}</h2>
          <ChoiceOptions label={question.question} options={question.options} chosen={answer as string | undefined} display={display} onChoose={onAnswer} />
        </div>
      );
    case 'APP_FILL_BLANK':
      return (
        <div className={styles.question} data-question={question.type}>
          <p className={`${styles.sentence} ${thai ?? ''}`}>
            <span>{display.show(question.start)}</span>
            <BlankField
              value={typeof answer === 'string' ? answer : ''}
              label={`${question.start} ___ ${question.end}`.trim()}
              disabled={false}
              state="open"
              suggestionIndex={suggestions}
              onChange={onAnswer}
              onSubmit={onSubmit}
            />
            <span>{display.show(question.end)}</span>
          </p>
          {convert && <ConvertButton text={typeof answer === 'string' ? answer : ''} convert={convert} onConverted={onAnswer} />}
          {(display.mode === 'zhuyin' || display.mode === 'hanzi') && <p className={styles.note}>{t('testDisplayedPhoneticsUseYourChineseModeBut')}</p>}
        </div>
      );
    case 'TRANSLATION':
      return (
        <div className={styles.question} data-question={question.type}>
          <p className={styles.label}>{t('translateToThai')}</p>
          <h2 className={styles.prompt}>“{question.nativePhrase}”</h2>
          <input
            className={`${styles.text} thai`}
            type="text"
            lang="th"
            value={typeof answer === 'string' ? answer : ''}
            placeholder={t('typeThaiHere')}
            aria-label={t('translateToThai')}
            onChange={(event) => onAnswer(event.target.value)}
            onKeyDown={(event) => {
              if (event.key === 'Enter' && !event.nativeEvent.isComposing) onSubmit();
            }}
          />
          {convert && <ConvertButton text={typeof answer === 'string' ? answer : ''} convert={convert} onConverted={onAnswer} />}
        </div>
      );
    case 'JUMBLED':
      return (
        <div className={styles.question} data-question={question.type}>
          <p className={styles.label}>{t('arrangeWords')}</p>
          <h2 className={styles.prompt}>{question.prompt}</h2>
          <JumbledAnswer question={question} display={display} onAnswer={onAnswer} />
        </div>
      );
    case 'LISTENING': {
      const chosen = (answer ?? {}) as Readonly<Record<number, string>>;
      return (
        <div className={styles.question} data-question={question.type}>
          <p className={styles.label}>{t('listeningSectionTitle')}</p>
          <h2 className={styles.prompt}>{t('listenToAudio')}</h2>
          <ListeningPlayer load={loadAudio} />
          {question.questions.map((item, index) => (
            <div key={index} className={styles.subQuestion}>
              <h3 className={styles.subPrompt}>{display.show(item.question)}</h3>
              <ChoiceOptions label={item.question} options={item.options} chosen={chosen[index]} display={display} onChoose={(option) => onAnswer({ ...chosen, [index]: option })} />
            </div>
          ))}
        </div>
      );
    }
  }
}

import { describe, expect, it } from 'vitest';
import { derivePluralForms, mergePluralForms, translatePlural } from './plurals';
import { createStringsLoader } from './stringsLoader';

describe('derivePluralForms', () => {
  it('builds every plural key from the core strings', () => {
    const forms = derivePluralForms({
      daysLeft: 'Il reste {daysLeft} {daysText}',
      day: 'jour',
      days: 'jours',
      point: 'point',
      points: 'points',
      todaysPlanTaskCount: '{count} tâche',
      todaysPlanTaskCountPlural: '{count} tâches',
      questions: 'questions',
      streakCelebrationBonusOne: 'Bonus de {count} point',
      streakCelebrationBonusOther: 'Bonus de {count} points',
    });
    expect(forms).toEqual({
      daysLeft: { one: 'Il reste {count} jour', other: 'Il reste {count} jours' },
      points: { one: '{count} point', other: '{count} points' },
      todaysPlanTaskCount: { one: '{count} tâche', other: '{count} tâches' },
      questions: { one: '{count} questions', other: '{count} questions' },
      streakCelebrationBonus: { one: 'Bonus de {count} point', other: 'Bonus de {count} points' },
    });
  });

  it('lets written-out forms replace derived ones category by category', () => {
    const merged = mergePluralForms(
      { points: { one: 'a', other: 'b' }, questions: { one: 'q', other: 'qs' } },
      { points: { few: 'c', other: 'd' } },
    );
    expect(merged).toEqual({ points: { one: 'a', few: 'c', other: 'd' }, questions: { one: 'q', other: 'qs' } });
  });
});

describe('translatePlural', () => {
  it('uses the explicit English forms', async () => {
    const loader = createStringsLoader();
    const strings = await loader.loadStrings('en');
    const forms = await loader.loadPluralForms('en', strings);
    expect(translatePlural(forms, 'en', 'points', 1)).toBe('1 point');
    expect(translatePlural(forms, 'en', 'points', 2)).toBe('2 points');
    expect(translatePlural(forms, 'en', 'points', 0)).toBe('0 points');
    expect(translatePlural(forms, 'en', 'daysLeft', 1)).toBe('1 day left');
  });

  it('derives French forms from the French texts and applies French rules (0 is singular)', () => {
    const forms = derivePluralForms({ point: 'point', points: 'points', questions: 'questions' });
    expect(translatePlural(forms, 'fr', 'points', 0)).toBe('0 point');
    expect(translatePlural(forms, 'fr', 'points', 1)).toBe('1 point');
    expect(translatePlural(forms, 'fr', 'points', 2)).toBe('2 points');
  });

  it('picks Russian "one", "few" and "many" from the shipped Russian forms', async () => {
    const loader = createStringsLoader();
    const strings = await loader.loadStrings('ru-RU');
    const forms = await loader.loadPluralForms('ru-RU', strings);
    expect(
      [1, 3, 5, 21, 22, 11].map((count) => translatePlural(forms, 'ru-RU', 'points', count)),
    ).toEqual(['1 балл', '3 балла', '5 баллов', '21 балл', '22 балла', '11 баллов']);
  });

  it('falls back from the category to other, one, the first form, then the count', () => {
    expect(translatePlural({ k: { one: 'one {count}' } }, 'ru-RU', 'k', 5)).toBe('one 5');
    expect(translatePlural({ k: { two: 'two {count}' } }, 'en', 'k', 5)).toBe('two 5');
    expect(translatePlural({ k: { other: 'n={count}', one: 'x' } }, 'ja-JP', 'k', 1)).toBe('n=1');
    expect(translatePlural({}, 'en', 'missing', 7)).toBe('7');
  });

  it('fills the other placeholders too', () => {
    expect(translatePlural({ k: { other: '{name}: {count}' } }, 'en', 'k', 4, { name: 'Ann' })).toBe('Ann: 4');
  });
});

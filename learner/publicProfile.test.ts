import { describe, expect, it } from 'vitest';
import { deleteField, FieldPath, increment } from '../cloud';
import { fullPublicProfile, projectPublicProfile } from './publicProfile';

const entries = (update: Record<string, unknown>) => Object.entries(update).map(([key, value]) => [new FieldPath(...key.split('.')), value] as const);

describe('public profile projection', () => {
  it.each([
    ['a private field only', { testScores: { '1.3': 80 } }, null],
    ['a blank room', { roomId: '   ' }, { uid: 'u1', roomId: null }],
    ['a padded room', { roomId: ' r1 ' }, { uid: 'u1', roomId: 'r1' }],
    ['a room that is not text', { roomId: 5 }, { uid: 'u1', roomId: null }],
    ['weekly points with a text value', { weeklyPoints: { '2025-01': 30, bonus: 'x' } }, { uid: 'u1', weeklyPoints: { '2025-01': 30 } }],
    ['weekly points with nothing numeric', { weeklyPoints: { bonus: 'x' } }, null],
    ['one week by dotted key', { 'weeklyPoints.2025-02': 7, totalPoints: 99 }, { uid: 'u1', weeklyPoints: { '2025-02': 7 } }],
    ['a week holding text', { 'weeklyPoints.2025-02': 'seven' }, null],
    ['names that are not text', { firstName: null, displayName: 3, thaiName: 'ต้น' }, { uid: 'u1', firstName: '', displayName: null, thaiName: 'ต้น' }],
    ['a foreign uid', { uid: 'someone-else' }, null],
  ])('%s', (_name, update, expected) => {
    expect(projectPublicProfile('u1', entries(update))).toEqual(expected);
  });

  it('keeps increments and deletes of single weeks, so counters stay in step', () => {
    const add = increment(5);
    const remove = deleteField();
    expect(projectPublicProfile('u1', entries({ 'weeklyPoints.2025-03': add, 'weeklyPoints.2025-01': remove }))).toEqual({
      uid: 'u1',
      weeklyPoints: { '2025-03': add, '2025-01': remove },
    });
  });

  it('builds the full public record with every field normalised', () => {
    expect(
      fullPublicProfile('u1', {
        displayName: 'Ann',
        photoURL: undefined,
        firstName: 'Ann',
        thaiFirstName: 'แอน',
        roomId: '',
        weeklyPoints: { '2025-01': 4, x: null },
        email: 'private@example.org',
        testScores: { '1.1': 1 },
      }),
    ).toEqual({
      uid: 'u1',
      displayName: 'Ann',
      photoURL: null,
      fallbackAvatar: null,
      customPhotoURL: null,
      firstName: 'Ann',
      thaiFirstName: 'แอน',
      thaiLastName: '',
      thaiName: '',
      roomId: null,
      weeklyPoints: { '2025-01': 4 },
    });
  });
});

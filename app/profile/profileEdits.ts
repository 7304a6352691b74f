// The profile editor's form and the record it writes.
import type { LearnerDocument } from '../../learner';

export interface EditableProfile {
  firstName: string;
  lastName: string;
  thaiFirstName: string;
  thaiLastName: string;
  learnerPersonalContext: string;
}

export interface ProfileChanges {
  firstName: string;
  lastName: string;
  thaiFirstName: string;
  thaiLastName: string;
  thaiName: string;
  learnerPersonalContext: string | null;
}

/** An older profile keeps both Thai names in `thaiName`: split at the first space. */
export function splitThaiName(thaiName: unknown): [string, string] {
  const text = typeof thaiName === 'string' ? thaiName.trim() : '';
  const space = text.indexOf(' ');
  return space < 0 ? [text, ''] : [text.slice(0, space), text.slice(space + 1).trim()];
}

/** The fields the editor saves: names trimmed, the Thai name joined, an empty context as null. */
export function profileChanges(form: EditableProfile): ProfileChanges {
  const thaiFirstName = form.thaiFirstName.trim();
  const thaiLastName = form.thaiLastName.trim();
  const context = form.learnerPersonalContext.trim();
  return {
    firstName: form.firstName.trim(),
    lastName: form.lastName.trim(),
    thaiFirstName,
    thaiLastName,
    thaiName: `${thaiFirstName} ${thaiLastName}`.trim(),
    learnerPersonalContext: context === '' ? null : context,
  };
}

/** Whether saving would change anything the profile holds (absent names count as empty). */
export function hasProfileChanges(profile: LearnerDocument, changes: ProfileChanges): boolean {
  return Object.entries(changes).some(([field, value]) => {
    const stored = profile[field];
    const current = stored === undefined || stored === '' ? (field === 'learnerPersonalContext' ? null : '') : stored;
    return current !== value;
  });
}

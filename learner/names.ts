// How a learner is named on screen, from the name fields of their document or public profile.

interface Named {
  firstName?: unknown;
  lastName?: unknown;
  displayName?: unknown;
  thaiFirstName?: unknown;
  thaiLastName?: unknown;
  thaiName?: unknown;
}

const text = (value: unknown) => (typeof value === 'string' ? value.trim() : '');

/** First and last name joined; else the display name; else null. */
export function fullName(person: Named): string | null {
  const joined = [text(person.firstName), text(person.lastName)].filter(Boolean).join(' ');
  return joined || text(person.displayName) || null;
}

/** The first name if there is one, else the full name, else the fallback. */
export function preferredName(person: Named, fallback: string): string {
  return text(person.firstName) || fullName(person) || fallback;
}

/** Thai first and last name joined by one space; else the stored Thai name; else null. */
export function thaiDisplayName(person: Named): string | null {
  const joined = [text(person.thaiFirstName), text(person.thaiLastName)].filter(Boolean).join(' ');
  return joined || text(person.thaiName) || null;
}

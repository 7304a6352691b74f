/**
 * A failure from a cloud service. Codes follow the services' own forms, which screens and
 * services rely on: "unavailable", "deadline-exceeded", "failed-precondition", "not-found",
 * "auth/…", "storage/…", "unimplemented".
 */
export class CloudError extends Error {
  constructor(
    readonly code: string,
    message: string,
  ) {
    super(message);
    this.name = 'CloudError';
  }
}

/** The code of any error that carries one (ours or the Firebase SDK's), else "". */
export function errorCode(error: unknown): string {
  if (typeof error !== 'object' || error === null) return '';
  const code = (error as { code?: unknown }).code;
  return typeof code === 'string' ? code : '';
}

/** True when the error's code is `code`, with or without a service prefix ("functions/", "firestore/"). */
export function hasErrorCode(error: unknown, code: string): boolean {
  const actual = errorCode(error);
  return actual === code || actual.endsWith(`/${code}`);
}

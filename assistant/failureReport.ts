import { errorCode, errorMessage } from './modelErrors';

/**
 * Records a failure of one of the client's own steps, tagged with the operation and error code.
 * Pages served by the desktop host never send reports anywhere, so the record goes to the log.
 * Reporting never throws: it must not turn into a second failure of the feature.
 */
export function reportFailure(operation: string, error: unknown, details: Readonly<Record<string, unknown>> = {}): void {
  try {
    console.error(`[AI] ${operation} failed`, {
      tags: { operation, code: errorCode(error) || 'error' },
      message: errorMessage(error),
      ...details,
    });
  } catch {
    // A console that cannot print has nothing better to tell.
  }
}

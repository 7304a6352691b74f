// What a test can offer with the services configured: questions written by a model (chat), and
// a listening section read aloud (speech).
import { MODEL } from '../../assistant';
import { useService } from '../../base/services/ServicesProvider';

export interface TestCapabilities {
  chat: boolean;
  speech: boolean;
}

export function useTestCapabilities(): TestCapabilities {
  const configured = useService(MODEL).isConfigured();
  return { chat: configured, speech: configured };
}

// What a test can offer with the services configured: questions written by a model (chat), and
// a listening section read aloud (speech).
import { useModelCapabilities } from '../../assistant';

export interface TestCapabilities {
  chat: boolean;
  speech: boolean;
}

export function useTestCapabilities(): TestCapabilities {
  const { chat, speech } = useModelCapabilities();
  return { chat, speech: chat && speech };
}

// The lesson's listening and speaking section and the service behind it.
export { ListeningSection } from './ListeningSection';
export { LISTENING, createListeningService, type ListeningService } from './listeningService';

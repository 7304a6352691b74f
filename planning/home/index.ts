// The home screen and what the frame hands it.
export { HomeScreen } from './HomeScreen';
export { ProgressDialog } from './ProgressDialog';
export type { HomeActions } from './homeActions';

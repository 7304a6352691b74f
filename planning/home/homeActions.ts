// What the home screen asks of the frame around it: the dialogs and the account actions it owns.
export interface HomeActions {
  openProfile(): void;
  openCustomize(): void;
  openAddWords(): void;
  /** The progress analysis, which the frame shows above every screen. */
  openProgress(): void;
  /** Clears the questionnaire's saved progress on this device and opens it again. */
  restartOnboarding(): void;
  logOut(): void;
}

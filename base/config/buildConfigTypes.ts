/** The web configuration of a Firebase project, as its console gives it. */
export interface FirebaseWebConfig {
  apiKey: string;
  authDomain?: string;
  projectId: string;
  storageBucket?: string;
  messagingSenderId?: string;
  appId: string;
  measurementId?: string;
}

/** Build-time settings. Every value is optional: nothing configured means a fully local app. */
export interface BuildConfig {
  firebase?: FirebaseWebConfig;
  storageBucket?: string;
  signInPageUrl?: string;
  webAppUrl?: string;
  privacyPolicyUrl?: string;
  termsUrl?: string;
  releaseNotesUrl?: string;
  /** The Orvana Dictionary's page: its data for download and its licence. */
  dictionaryUrl?: string;
  appCheckSiteKey?: string;
  webPushKey?: string;
  /** The administrator's e-mail address: with it verified, the developer aids show. */
  adminEmail?: string;
}

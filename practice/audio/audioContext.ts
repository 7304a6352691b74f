/** The one audio context of the page, made on first use and woken when the platform suspended it. */
export interface SharedAudioContext {
  /** The running context, or null when none can be made (the failure is logged). */
  get(): AudioContext | null;
}

export function createSharedAudioContext(create: () => AudioContext): SharedAudioContext {
  let context: AudioContext | null = null;
  return {
    get() {
      if (!context) {
        try {
          context = create();
        } catch (error) {
          console.error('Failed to create AudioContext:', error);
          return null;
        }
      }
      // Until a user gesture the platform keeps a new context suspended; resuming needs no wait.
      if (context.state === 'suspended') void context.resume().catch(() => undefined);
      return context;
    },
  };
}

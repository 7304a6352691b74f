// A microphone for tests: getUserMedia and an audio graph that hears a steady tone for as long as
// the clock says the recording ran, or fails the way a test names.

export interface FakeMicrophoneOptions {
  /** getUserMedia fails with a DOMException of this name ("NotFoundError", …). */
  accessError?: string;
  /** The audio graph cannot be built. */
  graphFails?: boolean;
  /** No samples arrive. */
  silent?: boolean;
  sampleRate?: number;
}

export interface FakeMicrophone {
  access: { mediaDevices: Pick<MediaDevices, 'getUserMedia'>; createAudioContext: () => AudioContext };
  /** Whether every track handed out has been stopped and every context closed again. */
  released(): boolean;
}

export function fakeMicrophone({ accessError, graphFails = false, silent = false, sampleRate = 48_000 }: FakeMicrophoneOptions = {}): FakeMicrophone {
  const resources: { done: boolean }[] = [];

  function createAudioContext(): AudioContext {
    if (graphFails) throw new DOMException('No audio output', 'NotSupportedError');
    const context = { done: false };
    resources.push(context);
    let startedAt = Date.now();
    const processor = {
      onaudioprocess: null as ((event: { inputBuffer: { getChannelData(channel: number): Float32Array } }) => void) | null,
      connect: () => undefined,
      disconnect: () => undefined,
    };
    const source = {
      connect: () => undefined,
      // The audio heard so far reaches the processor before the source is taken away.
      disconnect: () => {
        const samples = silent ? 0 : Math.round(((Date.now() - startedAt) / 1000) * sampleRate);
        const data = new Float32Array(samples).map((_, i) => 0.3 * Math.sin(i / 10));
        if (samples > 0) processor.onaudioprocess?.({ inputBuffer: { getChannelData: () => data } });
      },
    };
    return {
      sampleRate,
      destination: {},
      createMediaStreamSource: () => source,
      createScriptProcessor: () => processor,
      resume: async () => void (startedAt = Date.now()),
      close: async () => void (context.done = true),
    } as unknown as AudioContext;
  }

  return {
    access: {
      mediaDevices: {
        async getUserMedia() {
          if (accessError) throw new DOMException('The microphone failed.', accessError);
          const track = { done: false };
          resources.push(track);
          return { getTracks: () => [{ stop: () => void (track.done = true) }] } as unknown as MediaStream;
        },
      },
      createAudioContext,
    },
    released: () => resources.every((resource) => resource.done),
  };
}

// A microphone for tests: getUserMedia and MediaRecorder as the desktop web view behaves, with
// recordings of chosen sizes, or the failure a test names.

export interface FakeMicrophoneOptions {
  /** The bytes each recording delivers, in pieces. */
  pieces?: readonly number[];
  /** getUserMedia fails with a DOMException of this name ("NotFoundError", …). */
  accessError?: string;
  /** The formats the recorder takes; the engine reports its own with codec parameters. */
  supported?: readonly string[];
  /** The recorder fails while recording. */
  recorderFails?: boolean;
}

export interface FakeMicrophone {
  access: { mediaDevices: Pick<MediaDevices, 'getUserMedia'>; MediaRecorder: typeof MediaRecorder };
  /** Whether every track handed out has been stopped again. */
  released(): boolean;
  /** The format each recorder was asked for. */
  requestedFormats: (string | undefined)[];
}

export function fakeMicrophone({ pieces = [3000, 2000], accessError, supported = ['audio/mp4'], recorderFails = false }: FakeMicrophoneOptions = {}): FakeMicrophone {
  const tracks: { stopped: boolean }[] = [];
  const requestedFormats: (string | undefined)[] = [];

  class FakeRecorder extends EventTarget {
    state: RecordingState = 'inactive';
    readonly mimeType: string;
    static isTypeSupported(type: string): boolean {
      return supported.includes(type);
    }
    constructor(_stream: MediaStream, options?: MediaRecorderOptions) {
      super();
      requestedFormats.push(options?.mimeType);
      this.mimeType = options?.mimeType ? `${options.mimeType}; codecs=mp4a` : 'audio/mp4';
    }
    start() {
      this.state = 'recording';
      if (recorderFails) queueMicrotask(() => this.dispatchEvent(new Event('error')));
    }
    stop() {
      if (this.state === 'inactive') return;
      this.state = 'inactive';
      queueMicrotask(() => {
        for (const size of recorderFails ? [] : pieces) {
          this.dispatchEvent(Object.assign(new Event('dataavailable'), { data: new Blob([new Uint8Array(size)], { type: this.mimeType }) }));
        }
        this.dispatchEvent(new Event('stop'));
      });
    }
  }

  return {
    access: {
      mediaDevices: {
        async getUserMedia() {
          if (accessError) throw new DOMException('The microphone failed.', accessError);
          const track = { stopped: false, stop: () => void (track.stopped = true) };
          tracks.push(track);
          return { getTracks: () => [track] } as unknown as MediaStream;
        },
      },
      MediaRecorder: FakeRecorder as unknown as typeof MediaRecorder,
    },
    released: () => tracks.every((track) => track.stopped),
    requestedFormats,
  };
}

// @vitest-environment happy-dom
// The settings section on the real model service, whose host side keeps the address and the key
// in memory and sends real requests to the stub service.
import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { SETTINGS } from '../../base/settings/settingsStore';
import { click, enterValue, useTestRoot } from '../../utils/testing/testRoot';
import { testServices } from '../../utils/testing/testServices';
import { createModelCapabilities, MODEL_CAPABILITIES } from '../modelService/capabilities';
import { createModelService, MODEL_SERVICE, type ModelService } from '../modelService/modelService';
import { memoryModelHost, type MemoryModelHost } from '../testing/memoryModelHost';
import { startStubModelService, type StubModelService } from '../testing/stubModelService';
import { ModelServiceSection } from './ModelServiceSection';

let stub: StubModelService;
let host: MemoryModelHost | null;
let service: ModelService;
let cloudModel: boolean;

const view = useTestRoot(() => {
  const services = testServices();
  service = services.provide(MODEL_SERVICE, createModelService({ settings: services.get(SETTINGS), host }));
  services.provide(MODEL_CAPABILITIES, createModelCapabilities(cloudModel, service));
  return services;
});
const container = view.container;

beforeEach(async () => {
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  stub = await startStubModelService({ key: 'sk-learner-1' });
  host = memoryModelHost();
  cloudModel = false;
});

afterEach(() => stub.close());

async function open() {
  await view.renderAsync(<ModelServiceSection />);
  click(container().querySelector('button[aria-expanded]')!);
}

const field = (name: string) => container().querySelector<HTMLInputElement>(`input[name="${name}"]`)!;
const button = (text: string) => [...container().querySelectorAll('button')].find((element) => element.textContent === text)!;
const results = () => [...container().querySelectorAll('[data-probe]')].map((row) => [row.getAttribute('data-outcome'), row.textContent]);

/** Clicks, then lets the work run, rendering as it goes, until `done` holds. */
async function clickUntil(text: string, done: () => boolean) {
  click(button(text));
  for (let i = 0; i < 400 && !done(); i++) await act(() => new Promise((resolve) => setTimeout(resolve, 5)));
  expect(done()).toBe(true);
}

const tested = () => results().length === 4 && results().every(([outcome]) => outcome !== 'pending');
const saidSomething = () => container().querySelector('[role="alert"], [role="status"]') !== null;

describe('ModelServiceSection', () => {
  it('says no model is configured, then saves a service and lists what answered', async () => {
    await open();
    expect(container().textContent).toContain('No model configured');
    enterValue(field('base'), stub.base);
    enterValue(field('model'), 'main-model');
    enterValue(field('key'), 'sk-learner-1');
    enterValue(field('speechModel'), 'voice-model');
    await clickUntil('Test connection', tested);

    expect(host!.storedKey()).toBe('sk-learner-1');
    expect(field('key').value).toBe('');
    expect(field('key').placeholder).toBe('A key is stored. Type a new one to replace it.');
    expect(container().textContent).toContain(`Using ${stub.base}`);
    expect(container().textContent).toContain('No Secret Service is running, so keys are kept in a file only you can read.');
    expect(results()).toEqual([
      ['answered', expect.stringMatching(/^check_circleChatmain-model answered in \d+ ms$/)],
      ['answered', expect.stringMatching(/^check_circleJSON outputmain-model answered in \d+ ms$/)],
      ['answered', expect.stringMatching(/^check_circleSpeechvoice-model answered in \d+ ms$/)],
      ['not-set-up', 'removeTranscriptionNot set up'],
    ]);
  });

  it('names each failure in the learner’s words', async () => {
    stub.options.models = ['main-model'];
    await host!.setBase(stub.base);
    await host!.setKey('sk-wrong');
    await open();
    enterValue(field('model'), 'main-model');
    enterValue(field('speechModel'), 'tts-unknown');
    await clickUntil('Test connection', tested);
    expect(results().map(([outcome, text]) => [outcome, text!.replace(/^\w+(Chat|JSON output|Speech|Transcription)/, '')])).toEqual([
      ['failed', 'The service refused the key.'],
      ['failed', 'The service refused the key.'],
      ['failed', 'The service refused the key.'],
      ['not-set-up', 'Not set up'],
    ]);

    await clickUntil('Remove key', () => !service.getState().keyStored);
    stub.options.key = undefined;
    await clickUntil('Test connection', tested);
    expect(results()[2]).toEqual(['failed', 'errorSpeechThe service does not know the model tts-unknown.']);
  });

  it('refuses an address that is not one, and a service without a model', async () => {
    await open();
    enterValue(field('base'), 'localhost:8080');
    await clickUntil('Save', saidSomething);
    expect(container().querySelector('[role="alert"]')!.textContent).toBe('Enter an address that starts with http:// or https://, without a query or a login.');
    enterValue(field('base'), stub.base);
    await clickUntil('Save', saidSomething);
    expect(container().querySelector('[role="alert"]')!.textContent).toBe('Name the model the service should use.');
    expect(service.getState().base).toBe('');
  });

  it('returns to no model configured when the address is cleared', async () => {
    await host!.setBase(stub.base);
    await host!.setKey('sk-learner-1');
    await open();
    enterValue(field('base'), '');
    await clickUntil('Save', saidSomething);
    expect(container().textContent).toContain('No model configured');
    expect(host!.storedKey()).toBeNull();
    expect(button('Test connection')).toBeUndefined();
  });

  it('says where it can be set up outside the desktop app, and is absent where the cloud model answers', async () => {
    host = null;
    await view.renderAsync(<ModelServiceSection />);
    expect(container().textContent).toBe('Model ServiceA model service can be connected in the desktop app.');
    expect(container().querySelector('button')).toBeNull();

    view.remount();
    host = memoryModelHost();
    cloudModel = true;
    await view.renderAsync(<ModelServiceSection />);
    expect(container().textContent).toBe('');
  });
});

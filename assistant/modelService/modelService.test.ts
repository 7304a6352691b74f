import { afterEach, describe, expect, it, vi } from 'vitest';
import { SETTINGS_KEYS } from '../../base/settings/keys';
import { memorySettings } from '../../utils/testing/testServices';
import { memoryModelHost } from '../testing/memoryModelHost';
import { STUB_NAMES } from '../testing/serviceOnStub';
import { capabilitiesOf, createModelCapabilities, NO_CAPABILITIES } from './capabilities';
import { baseAddressProblem, createModelService, type ModelServiceHost } from './modelService';
import { NO_NAMES } from './serviceNames';

const BASE = 'http://127.0.0.1:8080/v1';

async function loaded(host: ModelServiceHost | null = memoryModelHost(), settings = memorySettings()) {
  const service = createModelService({ settings, host });
  if (host) await vi.waitFor(() => expect(service.getState().loaded || !service.getState().available).toBe(true));
  return { service, settings };
}

afterEach(() => vi.restoreAllMocks());

describe('model service settings', () => {
  it('starts from what the host and the device hold', async () => {
    const settings = memorySettings();
    settings.setJson(SETTINGS_KEYS.MODEL_SERVICE, { models: { FLASH: 'qwen', HYDROGEN: 7 }, speechModel: ' tts ', extra: 'ignored' });
    const { service } = await loaded(memoryModelHost({ base: BASE, key: 'sk-1' }), settings);
    expect(service.getState()).toEqual({
      available: true,
      loaded: true,
      base: BASE,
      keyStore: 'file',
      keyStored: true,
      names: { ...NO_NAMES, models: { FLASH: 'qwen', FLASH_LITE_PREVIEW: '', HYDROGEN: '' }, speechModel: 'tts' },
    });
  });

  it('saves the address and the key in the host and only the names on the device', async () => {
    const host = memoryModelHost();
    const { service, settings } = await loaded(host);
    await service.save({ base: ` ${BASE} `, names: { ...STUB_NAMES, maleVoice: ' onyx ' }, key: ' sk-secret ' });
    expect(host.storedKey()).toBe('sk-secret');
    expect(service.getState()).toMatchObject({ base: BASE, keyStored: true, names: STUB_NAMES });
    expect(settings.getRaw(SETTINGS_KEYS.MODEL_SERVICE)).not.toContain('sk-secret');
    expect(settings.getJson(SETTINGS_KEYS.MODEL_SERVICE)).toEqual(STUB_NAMES);
  });

  it('keeps the stored key when none is typed, and loses it with a new address', async () => {
    const host = memoryModelHost({ base: BASE, key: 'sk-old' });
    const { service } = await loaded(host);
    await service.save({ base: BASE, names: STUB_NAMES, key: '' });
    expect(host.storedKey()).toBe('sk-old');
    await service.save({ base: 'http://127.0.0.1:8081/v1', names: STUB_NAMES, key: '' });
    expect([host.storedKey(), service.getState().keyStored]).toEqual([null, false]);
  });

  it('returns to "no model configured" when the address is cleared, and clears a key on its own', async () => {
    const host = memoryModelHost({ base: BASE, key: 'sk-old' });
    const { service } = await loaded(host);
    await service.clearKey();
    expect([host.storedKey(), service.getState().keyStored]).toEqual([null, false]);
    await service.save({ base: BASE, names: STUB_NAMES, key: 'sk-new' });
    expect(capabilitiesOf(false, service.getState())).toMatchObject({ chat: true, source: 'service' });
    await service.save({ base: '', names: STUB_NAMES, key: 'typed but unused' });
    expect(host.storedKey()).toBeNull();
    expect(capabilitiesOf(false, service.getState())).toEqual(NO_CAPABILITIES);
  });

  it('refuses an address that is not one, changing nothing', async () => {
    const host = memoryModelHost({ base: BASE, key: 'sk-old' });
    const { service } = await loaded(host);
    await expect(service.save({ base: 'ftp://127.0.0.1/v1', names: NO_NAMES, key: 'sk-new' })).rejects.toThrow('The address must start with http:// or https://.');
    expect([host.storedKey(), service.getState().base, service.getState().names]).toEqual(['sk-old', BASE, NO_NAMES]);
  });

  it.each([
    ['', null],
    [BASE, null],
    ['https://api.example.com/v1/', null],
    ['localhost:8080/v1', 'The address must start with http:// or https://.'],
    ['127.0.0.1:8080', 'The address is not a web address.'],
    ['http://127.0.0.1:8080/v1?key=1', 'The address must not carry a query, a fragment or a login.'],
    ['http://user:pw@127.0.0.1/v1', 'The address must not carry a query, a fragment or a login.'],
  ])('judges the address %j', (base, problem) => {
    expect(baseAddressProblem(base)).toBe(problem);
  });

  it('is unavailable outside the desktop host, and when the host does not answer', async () => {
    const { service } = await loaded(null);
    expect(service.getState()).toMatchObject({ available: false, loaded: false });
    await expect(service.save({ base: BASE, names: NO_NAMES, key: '' })).rejects.toThrow('desktop app');

    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const broken = { ...memoryModelHost(), status: () => Promise.reject(new Error('Command model_service_status is not allowed.')) };
    expect((await loaded(broken)).service.getState().available).toBe(false);
  });
});

describe('capabilities', () => {
  const state = { available: true, loaded: true, base: BASE, keyStore: 'file' as const, keyStored: false, names: STUB_NAMES };

  it.each([
    ['a build with the cloud model', true, { ...state, base: '' }, { chat: true, speech: true, transcription: true, source: 'cloud' }],
    ['a full service', false, state, { chat: true, speech: true, transcription: true, source: 'service' }],
    ['chat only', false, { ...state, names: { ...STUB_NAMES, speechModel: '', transcriptionModel: '' } }, { chat: true, speech: false, transcription: false, source: 'service' }],
    ['no address', false, { ...state, base: '' }, NO_CAPABILITIES],
    ['no main model', false, { ...state, names: { ...STUB_NAMES, models: { ...STUB_NAMES.models, FLASH: '' } } }, NO_CAPABILITIES],
    ['settings not read yet', false, { ...state, loaded: false }, NO_CAPABILITIES],
  ])('%s', (_, cloudModel, service, expected) => {
    expect(capabilitiesOf(cloudModel, service)).toEqual(expected);
  });

  it('announces a change only when what can be offered changes', async () => {
    const { service } = await loaded(memoryModelHost());
    const capabilities = createModelCapabilities(false, service);
    const seen: unknown[] = [];
    capabilities.subscribe(() => seen.push(capabilities.getState()));
    await service.save({ base: BASE, names: { ...STUB_NAMES, speechModel: '' }, key: '' });
    await service.save({ base: BASE, names: { ...STUB_NAMES, speechModel: '', maleVoice: 'other' }, key: 'sk' });
    await service.save({ base: BASE, names: STUB_NAMES, key: '' });
    expect(seen).toEqual([
      { chat: true, speech: false, transcription: true, source: 'service' },
      { chat: true, speech: true, transcription: true, source: 'service' },
    ]);
  });
});

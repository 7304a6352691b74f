import { describe, expect, it } from 'vitest';
import { SETTINGS_KEYS } from '../../base/settings/keys';
import { createSettingsStore, memoryArea } from '../../base/settings/settingsStore';
import { createFrameNavigation } from './frameNavigation';
import { createOverlays } from './overlays';
import { searchSettingActions } from './searchSettings';

const session = { getState: () => ({ user: { uid: 'kai' } }) } as Parameters<typeof searchSettingActions>[1];

function setUp() {
  const overlays = createOverlays();
  const navigation = createFrameNavigation();
  const area = memoryArea();
  const settings = createSettingsStore([() => area]);
  const visited: string[] = [];
  return { overlays, navigation, settings, visited, actions: searchSettingActions(overlays, session, navigation, settings) };
}

describe('settings opened from the search', () => {
  it('go to My Dictionary through the router once it has lent its navigate, and open the add-word dialog', () => {
    const { overlays, navigation, visited, actions } = setUp();

    actions['my-vocabulary']!();
    expect(visited).toEqual([]);
    const takeBack = navigation.attach((path) => visited.push(path));
    actions['my-vocabulary']!();
    takeBack();
    actions['my-vocabulary']!();
    expect(visited).toEqual(['/vocabulary']);

    actions['add-custom-word']!();
    expect(overlays.getState().addWordsOpen).toBe(true);
    actions['edit-profile']!();
    expect(overlays.getState().profileUid).toBe('kai');
  });

  it('open the progress and the review lesson, and restart onboarding from its first step', () => {
    const { overlays, navigation, settings, visited, actions } = setUp();
    navigation.attach((path) => visited.push(path));
    settings.setJson(SETTINGS_KEYS.ONBOARDING_V2, { stepId: 'pace', data: {} });

    actions['my-progress']!();
    expect(overlays.getState().progressOpen).toBe(true);
    actions['review-lesson']!();
    expect(settings.getJson(SETTINGS_KEYS.ONBOARDING_V2)).toMatchObject({ stepId: 'pace' });
    actions['restart-onboarding']!();
    expect(visited).toEqual(['/review', '/onboarding']);
    expect(settings.getJson(SETTINGS_KEYS.ONBOARDING_V2)).toBeUndefined();
  });
});

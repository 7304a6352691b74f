import { describe, expect, it } from 'vitest';
import { createFrameNavigation } from './frameNavigation';
import { createOverlays } from './overlays';
import { searchSettingActions } from './searchSettings';

const session = { getState: () => ({ user: { uid: 'kai' } }) } as Parameters<typeof searchSettingActions>[1];

describe('settings opened from the search', () => {
  it('go to My Dictionary through the router once it has lent its navigate, and open the add-word dialog', () => {
    const overlays = createOverlays();
    const navigation = createFrameNavigation();
    const actions = searchSettingActions(overlays, session, navigation);
    const visited: string[] = [];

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
});

import { describe, expect, it } from 'vitest';
import { PATHS, pathTo } from './paths';

describe('route addresses', () => {
  it.each([
    [pathTo(PATHS.lesson, { lessonId: '1.3' }, { tab: 'worksheet', word: 'น้ำ' }), '/lessons/1.3?tab=worksheet&word=%E0%B8%99%E0%B9%89%E0%B8%B3'],
    [pathTo(PATHS.storyReader, { storyId: 'a b/c' }), '/stories/story/a%20b%2Fc'],
    [pathTo(PATHS.conversationAnalysis, { topicId: '12' }), '/conversation/12/analysis'],
    [pathTo(PATHS.home, {}), '/home'],
    [pathTo(PATHS.lessonStory, {}, { lessonIds: '1.3,2.1' }), '/stories/generate/lesson?lessonIds=1.3%2C2.1'],
  ])('%s', (address, expected) => {
    expect(address).toBe(expected);
  });
});

import { describe, expect, it } from 'vitest';
import { PATHS } from '../../base/routes/paths';
import { matchRoute, ROUTES } from './routeTable';

describe('route matching', () => {
  it.each([
    ['/', 'RootRedirect', {}],
    ['/auth', 'SignInRoute', {}],
    ['/home', 'HomeRoute', {}],
    ['/lessons/1.3/test', 'LessonTestRoute', { lessonId: '1.3' }],
    ['/lessons/1.3', 'LessonRoute', { lessonId: '1.3' }],
    ['/lessons/custom-2', 'LessonRoute', { lessonId: 'custom-2' }],
    ['/conversation/topics', 'ConversationTopicsRoute', {}],
    ['/conversation/12', 'ConversationPracticeRoute', { topicId: '12' }],
    ['/conversation/12/analysis', 'ConversationAnalysisRoute', { topicId: '12' }],
    ['/writing/analysis/word', 'WordWritingAnalysisRoute', {}],
    ['/writing/alphabet/vowels', 'AlphabetPracticeRoute', { categoryId: 'vowels' }],
    ['/reading/lessons/r1/practice', 'ReadingPracticeRoute', { lessonId: 'r1' }],
    ['/stories/generate/custom/s%201', 'CustomScenarioStoryRoute', { scenarioId: 's 1' }],
    ['/stories/story/abc', 'StoryReaderRoute', { storyId: 'abc' }],
    ['/culture/series/x', 'CultureSeriesRoute', { seriesId: 'x' }],
    ['/culture/x', 'CultureContentRoute', { contentId: 'x' }],
    ['/culture/series', 'CultureContentRoute', { contentId: 'series' }],
    ['/review', 'ReviewRoute', {}],
  ])('%s opens %s', (path, screen, params) => {
    const match = matchRoute(path);
    expect(match?.route.screen).toBe(screen);
    expect(match?.params).toEqual(params);
  });

  it.each([
    '/conversation/abc',
    '/conversation/12a/analysis',
    '/lessons',
    '/lessons/',
    '/home/extra',
    '/index.html',
    '/culture/series/x/y',
    '/lessons/%E0%A4%A/test',
    '/nowhere',
  ])('%s matches nothing (the frame sends it to "/")', (path) => {
    expect(matchRoute(path)).toBeNull();
  });

  it('has one route for every path constant, and a constant for every route', () => {
    expect(ROUTES.map((route) => route.pattern).sort()).toEqual(Object.values(PATHS).sort());
  });
});

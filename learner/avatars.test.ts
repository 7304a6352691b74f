import { describe, expect, it } from 'vitest';
import { avatarChoices, avatarPicture, learnerAvatar } from './avatars';

const DEC_24 = new Date(2026, 11, 24);
const DEC_26 = new Date(2026, 11, 26);
const DEC_15 = new Date(2026, 11, 15);

describe('avatar pictures', () => {
  it.each([
    ['/images/avatars/avatar3.jpg', DEC_24, '/images/avatars-christmas/avatar3.svg?v=2026-09-10'],
    ['/images/avatars/avatar3.jpg', DEC_26, '/images/avatars/avatar3.svg?v=2026-09-10'],
    ['/images/avatars/avatar1.png', DEC_15, '/images/avatars-christmas/avatar1.svg?v=2026-09-10'],
    ['/avatar5.jpg', DEC_26, '/images/avatars/avatar5.svg?v=2026-09-10'],
    ['/images/avatars/avatar7.svg?v=old', DEC_26, '/images/avatars/avatar7.svg?v=2026-09-10'],
    ['/images/avatars/avatar8.jpg', DEC_26, null],
    ['/images/avatars/unknown.png', DEC_26, null],
    ['https://example.com/me.png', DEC_24, 'https://example.com/me.png'],
    ['data:image/png;base64,AAAA', DEC_24, 'data:image/png;base64,AAAA'],
    ['blob:orvana://localhost/1', DEC_24, 'blob:orvana://localhost/1'],
    ['   ', DEC_24, null],
    [null, DEC_24, null],
  ])('%j on %s shows %j', (value, date, expected) => {
    expect(avatarPicture(value, date)).toBe(expected);
  });

  it('takes the chosen avatar, then the uploaded photo, then the account photo', () => {
    expect(learnerAvatar({ fallbackAvatar: ' ', customPhotoURL: 'https://x/photo.jpg', photoURL: 'https://x/account.jpg' }, DEC_26)).toBe('https://x/photo.jpg');
    expect(learnerAvatar({ fallbackAvatar: '/images/avatars/avatar2.jpg', customPhotoURL: 'https://x/photo.jpg' }, DEC_26)).toBe('/images/avatars/avatar2.svg?v=2026-09-10');
    expect(learnerAvatar({ photoURL: 'https://x/account.jpg' }, DEC_26)).toBe('https://x/account.jpg');
    expect(learnerAvatar({}, DEC_26)).toBeNull();
  });

  it('offers the photo, the account photo and the seven avatars, each once', () => {
    const choices = avatarChoices({ customPhotoURL: 'https://x/p.jpg', photoURL: 'https://x/p.jpg' }, DEC_26);
    expect(choices.map((choice) => choice.kind)).toEqual(['photo', 'builtIn', 'builtIn', 'builtIn', 'builtIn', 'builtIn', 'builtIn', 'builtIn']);
    expect(choices[1]).toEqual({ kind: 'builtIn', value: '/images/avatars/avatar1.svg', picture: '/images/avatars/avatar1.svg?v=2026-09-10' });
  });
});

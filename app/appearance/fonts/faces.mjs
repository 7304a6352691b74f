// The typefaces the app ships, per style sheet, with only the weights and scripts it uses.
// `package` faces come from @fontsource packages; `debian` faces are converted from Debian's
// TrueType files. A family that no registry offers is served by the closest available face
// under the family name the app uses.

const THAI = 'U+0E01-0E5B, U+200C-200D, U+25CC';
const TLWG = '/usr/share/fonts/truetype/tlwg';

const cjk = (pkg, family) => [{ package: pkg, family, weights: [400, 900] }];

export const SHEETS = {
  'fonts.css': [
    { package: 'inter', family: 'Inter', weights: [400, 500, 600, 700], subsets: ['latin', 'latin-ext'] },
    { package: 'archivo-black', family: 'Archivo Black', weights: [400], subsets: ['latin', 'latin-ext'] },
    { package: 'prompt', family: 'Prompt', weights: [400, 500, 600], subsets: ['thai', 'latin', 'latin-ext'] },
    // Debian ships the looped Thai face in regular and bold only; bold is the nearest to 600.
    { debian: '/usr/share/fonts/truetype/noto/NotoLoopedThai-Bold.ttf', family: 'Noto Sans Thai Looped', weight: 600, range: THAI },
    // Block rather than swap, so that icon names never flash as words.
    { package: 'material-symbols-sharp', family: 'Material Symbols Sharp', weights: [400], display: 'block' },
  ],
  'fonts-jp.css': cjk('noto-sans-jp', 'Noto Sans JP'),
  'fonts-kr.css': cjk('noto-sans-kr', 'Noto Sans KR'),
  'fonts-sc.css': cjk('noto-sans-sc', 'Noto Sans SC'),
  'fonts-cjk.css': cjk('noto-sans-tc', 'Noto Sans TC'),
  'fonts-international-latin.css': [
    {
      package: 'noto-sans',
      family: 'Noto Sans International',
      weights: [400, 700, 900],
      subsets: ['cyrillic', 'cyrillic-ext', 'vietnamese', 'latin', 'latin-ext'],
    },
  ],
  // The eight families of the Thai font practice; loaded by the reading lessons.
  'fonts-practice.css': [
    { debian: `${TLWG}/Waree.ttf`, family: 'Lesson Thai Waree', weight: 400, range: THAI },
    { package: 'sriracha', family: 'Lesson Thai Sriracha', weights: [400], subsets: ['thai'] },
    { package: 'prompt', family: 'Lesson Thai Prompt', weights: [400], subsets: ['thai'] },
    // Pikun is not packaged anywhere we can install from; Norasi is the closest looped text face.
    { debian: `${TLWG}/Norasi.ttf`, family: 'Lesson Thai Pikun', weight: 400, range: THAI },
    { package: 'mitr', family: 'Lesson Thai Mitr', weights: [400], subsets: ['thai'] },
    // ManeeJan is not packaged either; Purisa is the closest handwritten face.
    { debian: `${TLWG}/Purisa.ttf`, family: 'Lesson Thai ManeeJan', weight: 400, range: THAI },
    { package: 'kanit', family: 'Lesson Thai Kanit', weights: [400], subsets: ['thai'] },
    { package: 'charm', family: 'Lesson Thai Charm', weights: [400], subsets: ['thai'] },
  ],
};

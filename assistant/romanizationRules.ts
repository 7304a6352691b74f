/**
 * Appended to every prompt that asks the model to write romanized Thai, so generated text
 * matches the romanization the course shows everywhere.
 */
export const ROMANIZATION_RULES = `=== ROMANIZATION ===
Write romanized Thai in Orvana's romanization system, exactly as follows.

Tones (one mark at most per syllable, on the first letter of its vowel):
- low: à (sà-wàt-dii)
- falling: â (mâak)
- high: á (khráp)
- rising: ǎ (phǒm)
- mid: no mark (maa)

Vowels:
- a, i, ʉ (ึ ื), u, e (เ-), ɛ (แ-), o (โ-), ɔ (-อ), ə (เ-อ)
- long vowels are doubled: aa, ii, ʉʉ, uu, ee, ɛɛ, oo, ɔɔ, əə; short vowels are single letters
- combination vowels keep two letters: ia, ʉa, ua (never iia, iaa or uaa)
- ai (ไ- ใ- -ัย), ao (เ-า), am (-ำ)

Consonants:
- unaspirated: ก = g, จ = j, ต ฏ = dt, ป = bp, ด ฎ = d, บ = b
- aspirated: ข ค ฆ = kh, ฉ ช ฌ = ch, ถ ท ธ ฐ ฑ ฒ = th, ผ พ ภ = ph
- ซ ศ ษ ส = s, ฟ ฝ = f, ห ฮ = h, ง = ŋ, ญ ย = y, ร = r, ล ฬ = l, ว = w, น ณ = n, ม = m
- final consonants as they sound: -k, -t, -p, -ŋ, -n, -m (มาก → mâak, ลด → lót, อาหาร → aa-hǎan)
- final ย is i (-aai, -ooi, -əəi, -uai, -ui, -ɔɔi); final ว is o after a, e, ɛ and ia (-aao, -ao, -eeo, -ɛɛo, -iao) and u after i (-iu)
- letters under the silencing mark ์ are not written (ศูนย์ → sǔun)

Layout:
- hyphens between the syllables of a word, spaces between words (ขอบคุณ ครับ → khɔ̀ɔp-khun khráp)

Direction: go from the Thai spelling to how Thais actually say it, then romanize that sound. Where the spelling rules and the natural pronunciation disagree, write the natural pronunciation (ห้อง → hɔ̂ŋ, ไหม → mái, เขา → kháo, ฉัน → chán).

Examples: สวัสดี sà-wàt-dii, ขอบคุณ khɔ̀ɔp-khun, ผม phǒm, แพง phɛɛŋ, เท่าไหร่ thâo-rài, ร้อย rɔ́ɔi, แล้ว lɛ́ɛo.`;

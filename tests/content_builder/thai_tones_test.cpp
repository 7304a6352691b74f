#include "thai_tones.hpp"

#include <gtest/gtest.h>

using namespace orvana::content;

namespace {

using Tones = std::vector<Tone>;
constexpr auto M = Tone::Mid, L = Tone::Low, F = Tone::Falling, H = Tone::High, R = Tone::Rising;

}  // namespace

// The rules of the script: consonant class × live or dead × vowel length × tone mark.
TEST(SpelledTones, FollowClassSyllableLengthAndMark) {
    struct Case {
        const char* thai;
        Tones tones;
    };
    const Case cases[] = {
        // Mid class: live, dead short, dead long, then the four marks.
        {"กา", {M}}, {"กะ", {L}}, {"กาก", {L}}, {"ก่า", {L}}, {"ก้า", {F}}, {"ก๊า", {H}}, {"ก๋า", {R}},
        // High class.
        {"ขา", {R}}, {"ขะ", {L}}, {"ขาก", {L}}, {"ข่า", {L}}, {"ข้า", {F}},
        // Low class: a dead syllable's tone hangs on the vowel's length.
        {"คา", {M}}, {"คะ", {H}}, {"คาก", {F}}, {"ค่า", {F}}, {"ค้า", {H}},
        // Live by a sonorant or glide final, dead by a stop final.
        {"กาง", {M}}, {"ขาย", {R}}, {"คาว", {M}}, {"ขาด", {L}}, {"รัก", {H}}, {"มาก", {F}},
        // Vowels that are always live, and spelled-short vowels before a final.
        {"ไป", {M}}, {"ใคร", {M}}, {"เขา", {R}}, {"ทำ", {M}}, {"เล็ก", {H}}, {"คิด", {H}},
        // Vowels written around the initial.
        {"เรียน", {M}}, {"เรื่อง", {F}}, {"ตัว", {M}}, {"สวย", {R}}, {"เกิด", {L}}, {"เงิน", {M}}, {"เพราะ", {H}},
        // A leading ห makes a low sonorant high; a leading อ makes ย mid.
        {"หมา", {R}}, {"หม่า", {L}}, {"หมาก", {L}}, {"หน้า", {F}}, {"ใหม่", {L}}, {"อยู่", {L}}, {"อยาก", {L}},
        // Clusters take the class of their first letter.
        {"ครับ", {H}}, {"กว้าง", {F}}, {"ปล่อย", {L}}, {"ขวา", {R}}, {"ทราบ", {F}},
        // Letters under ์ are silent.
        {"แพทย์", {F}}, {"ศูนย์", {R}}, {"เบอร์", {M}},
        // Words of several syllables.
        {"ขอบคุณ", {L, M}}, {"เท่าไหร่", {F, L}}, {"ห้องน้ำ", {F, H}}, {"ราคา แพง", {M, M, M}},
        // A sonorant that may take the class before it, where either class gives one tone.
        {"กำไร", {M, M}},
    };
    for (const auto& c : cases) {
        const auto tones = spelledTones(c.thai);
        ASSERT_TRUE(tones.has_value()) << c.thai;
        EXPECT_EQ(*tones, c.tones) << c.thai;
    }
}

TEST(SpelledTones, LeaveUnreadWhatTheSpellingDoesNotDecide) {
    const char* unread[] = {
        "คน",       // implicit o
        "สบาย",     // implicit a
        "ประมาท",   // the ม after ประ may take ป's class: a linking vowel
        "สำเร็จ",    // the ร after สำ may take ส's class
        "ก็",       // a lone ็
        "ฤดู",      // ฤ
        "ช้าๆ",     // ๆ
        "จันทร์",   // two silent letters
        "ข๊า",      // mai tri on a high consonant
        "ok",       // not Thai
        "เปล่า",    // เปล่า or เป-ล่า: only a romanization tells
    };
    for (const auto* thai : unread) EXPECT_FALSE(spelledTones(thai).has_value()) << thai;
}

TEST(ToneCheck, ComparesTheSpellingWithTheRomanization) {
    using O = ToneCheck::Outcome;
    const std::string kUnreadable = " (an implicit or linking vowel, ฤ, ๆ or an irregular mark)";
    struct Case {
        const char* thai;
        const char* romanization;
        O outcome;
        std::size_t syllables;
        std::string detail;
    };
    const Case cases[] = {
        {"ขอบคุณ", "khɔ̀ɔp-khun", O::Agrees, 2, ""},
        {"ราคาเท่าไหร่", "raa-khaa thâo-rài?", O::Agrees, 4, ""},
        {"ห้อง", "hɔ̂ŋ", O::Agrees, 1, ""},  // spoken short, tone from the mark
        {"เปล่า", "bplàao", O::Agrees, 1, ""},  // the romanization rules out เป-ล่า
        {"ขอบคุณ", "khɔ̂ɔp-khun", O::Disagrees, 2, "\"ขอบ\" is low by its spelling but written falling (\"khɔ̂ɔp\")"},
        {"คุก", "khuk", O::Disagrees, 1, "\"คุก\" is high by its spelling but written mid (\"khuk\")"},
        // Known everyday forms and loanwords, and the regular reading beside them.
        {"ไหม", "mái", O::Agrees, 1, ""},
        {"ไหม", "mǎi", O::Agrees, 1, ""},
        {"ไหม", "mâi", O::Disagrees, 1, "\"ไหม\" is rising by its spelling but written falling (\"mâi\")"},
        {"เอาได้ไหม", "ao dâai mái", O::Agrees, 3, ""},
        {"ภูเขา", "phuu-khǎo", O::Agrees, 2, ""},
        {"คอมพิวเตอร์", "khɔm-phiu-dtə̂ə", O::Agrees, 3, ""},
        {"ลิงก์", "líŋ", O::Agrees, 1, ""},
        {"ลิง", "líŋ", O::Disagrees, 1, "\"ลิง\" is mid by its spelling but written high (\"líŋ\")"},
        {"ไฮไลต์", "hai-lài", O::Disagrees, 2, "\"ไลต์\" is mid by its spelling but written low (\"lài\")"},
        // Not read: an implicit vowel, a count that differs, a reading whose vowels do not match.
        {"คน", "khon", O::Unparsed, 0, "the spelling cannot be read from \"คน\" on" + kUnreadable},
        {"ทุกคน", "thúk khon", O::Unparsed, 0, "the spelling cannot be read from \"คน\" on" + kUnreadable},
        {"เทศกาล", "thêet-sà-gaan", O::Unparsed, 0, "the spelling reads as 2 syllables, the romanization has 3"},
        {"เสนอ", "sà-nə̌ə", O::Unparsed, 0, "no reading of the spelling matches the romanization's vowels and finals"},
        {"โล่งอก", "lôoŋ òk", O::Unparsed, 0, "no reading of the spelling matches the romanization's vowels and finals"},
        // A low sonorant after a short open or ำ syllable of a mid or high consonant may take its
        // class or not: checked only where both give the same tone.
        {"สำเร็จ", "sǎm-rèt", O::Unparsed, 0, "the spelling reads more than one way"},
        {"ตำรวจ", "dtam-rùat", O::Unparsed, 0, "the spelling reads more than one way"},
        {"กิเลส", "gì-lèet", O::Unparsed, 0, "the spelling reads more than one way"},
        {"กำไร", "gam-rai", O::Agrees, 2, ""},
        {"กำไร", "gam-rái", O::Disagrees, 2, "\"ไร\" is mid by its spelling but written high (\"rái\")"},
    };
    for (const auto& c : cases) {
        const auto check = checkTones(c.thai, c.romanization);
        EXPECT_EQ(check.outcome, c.outcome) << c.thai << " " << c.romanization << ": " << check.detail;
        EXPECT_EQ(check.syllables, c.syllables) << c.thai;
        EXPECT_EQ(check.detail, c.detail) << c.thai;
    }
}

#include "syllabus.hpp"
#include "thai_words.hpp"

#include <gtest/gtest.h>

using namespace orvana::content;

using Words = std::vector<std::string>;

TEST(ThaiWords, BreakRunsOfThaiLettersIntoDictionaryWords) {
    const ThaiWordBreaker breaker;
    EXPECT_EQ(breaker.words("ผมชอบกินข้าว"), (Words{"ผม", "ชอบ", "กิน", "ข้าว"}));
    // Spaces, Latin letters, digits, punctuation, ๆ and ฯ separate words and are dropped.
    EXPECT_EQ(breaker.words("\"thank you\" ภาษาไทย 555 ช้าๆ กรุงเทพฯ ๑๒"), (Words{"ภาษา", "ไทย", "ช้า", "กรุงเทพ"}));
    EXPECT_EQ(breaker.words("Match the Thai to its meaning."), Words{});
    EXPECT_EQ(thaiLetters("ช้าๆ ได้ 5 บาท"), "ช้าได้บาท");
}

TEST(ThaiWords, FindAWordOnlyAsARunOfWholeWords) {
    const Words sentence{"ทุกคน", "ชอบ", "กิน", "ข้าว"};
    EXPECT_TRUE(spellsRun(sentence, "ชอบ"));
    EXPECT_TRUE(spellsRun(sentence, "ชอบกินข้าว"));
    EXPECT_FALSE(spellsRun(sentence, "คน")) << "inside a longer word";
    EXPECT_FALSE(spellsRun(sentence, "บกิน")) << "across a word boundary";
    EXPECT_FALSE(spellsRun(Words{}, "คน"));
}

TEST(Syllabus, ReadsEachLessonsKeyWordsWithoutSenseNotes) {
    const auto syllabus = parseSyllabus(R"(# Thai course syllabus

**Core words every writer may assume from unit 1**
• Pronouns and people: ผม, ฉัน (1.1)

### 1.1 What's Your Name?
- **Goals:** introduce yourself.
- **Key words:** ผม, ฉัน (I), ดิฉัน, ยินดีที่ได้รู้จัก
- **L&S:** no

### 2.0 Classifiers: Counting Things
- **Key words:** ตัว, รถ (taught here so that คัน has its main noun, and more)

### 5.12 Speaking With and About Monks
- **Key words:** อาตมา, ฉัน (monks eat), รักวัวให้ผูก รักลูกให้ตี
)");
    EXPECT_EQ(syllabus.keyWords.size(), 3u);
    EXPECT_EQ(syllabus.keyWords.at("1.1"), (Words{"ผม", "ฉัน", "ดิฉัน", "ยินดีที่ได้รู้จัก"}));
    EXPECT_EQ(syllabus.keyWords.at("2.0"), (Words{"ตัว", "รถ"}));
    EXPECT_EQ(syllabus.keyWords.at("5.12"), (Words{"อาตมา", "ฉัน", "รักวัวให้ผูก รักลูกให้ตี"}));
    EXPECT_EQ(syllabus.senses("ฉัน"), 2u);
    EXPECT_EQ(syllabus.senses("ผม"), 1u);
    EXPECT_EQ(syllabus.senses("คัน"), 0u);
}

#include "text_rules.hpp"

#include <gtest/gtest.h>

using namespace orvana::content;

namespace {

std::string joined(const std::vector<std::string>& faults) {
    std::string out;
    for (const auto& fault : faults) out += fault + "; ";
    return out;
}

}  // namespace

TEST(Romanization, AcceptsTheCourseStyle) {
    const char* valid[] = {"sà-wàt-dii", "khɔ̀ɔp-khun", "phǒm",       "phɛɛŋ",        "thâo-rài",    "rɔ́ɔi",
                           "lɛ́ɛo",       "rʉ̂aŋ",       "aŋ-grìt",    "phɛ́ɛ yaa",     "sǔai",        "rʉ́-duu",
                           "mâi bpen rai", "khǐao",    "phɛ̂ɛt",      "sǔun",         "nʉ̀ai",        "khɔ̂i",
                           "reo",          "hǐu",      "dooi",       "khui",         "phleeŋ",      "draa-mâa",
                           "bpràp",        "dtrùat",   "khwǎa",      "thrít-sà-dii", "ɔ̀ɔk"};
    for (const auto* text : valid) EXPECT_EQ(joined(romanizationFaults(text, false)), "") << text;
    EXPECT_EQ(joined(romanizationFaults("phɛɛŋ jaŋ. lót dâai mái khráp?", true)), "");
    EXPECT_EQ(joined(romanizationFaults("chái, khráp!", true)), "");
}

TEST(Romanization, NamesEachFault) {
    struct Case {
        const char* text;
        bool punctuation;
        const char* fault;
    };
    const Case cases[] = {
        {"", false, "is empty"},
        {"Sà-wàt-dii", false, "\"S\" (U+0053), not a letter of the course romanization"},
        {"xin", false, "\"x\" (U+0078)"},
        {"mā", false, "uses the mark U+0304, not one of the four tone marks"},
        {"mâák", false, "syllable \"ma\u0302a\u0301k\" has 2 tone marks"},
        {"maâk", false, "has its tone mark off the first letter of the vowel"},
        {"sà--wàt", false, "has an empty syllable in \"sa\u0300--wa\u0300t\""},
        {"-sà", false, "has an empty syllable"},
        {"sà-", false, "has an empty syllable"},
        {"mâi  bpen", false, "has an empty word"},
        {" mâi", false, "has an empty word"},
        {"khr-áp", false, "syllable \"khr\" has no vowel"},
        {"dɔ̀ok-bua", false, "syllable \"d\u0254\u0300ok\" has the vowel \"\u0254o\", which the course romanization does not write"},
        {"miia", false, "has the vowel \"iia\""},
        {"sawat", false, "has the vowel \"awa\""},
        {"tâi-din", false, "syllable \"ta\u0302i\" begins with \"t\", not an initial of the course romanization"},
        {"kráp", false, "begins with \"kr\""},
        {"lóf", false, "syllable \"lo\u0301f\" ends with \"f\", not a final of the course romanization"},
        {"khráp?", false, "\"?\" (U+003F)"},
        {"mái ?", true, "has punctuation that follows no word"},
        {"a.b", true, "has punctuation inside the word \"a.b\""},
        {"lót; dâai", true, "\";\" (U+003B)"},
    };
    for (const auto& c : cases) {
        const auto faults = joined(romanizationFaults(c.text, c.punctuation));
        EXPECT_NE(faults.find(c.fault), std::string::npos) << c.text << " gave: " << faults;
    }
}

TEST(TextHygiene, ReportsTheFirstFault) {
    EXPECT_EQ(hygieneFault("สวัสดี ครับ"), "");
    EXPECT_EQ(hygieneFault("Cafe\u0301"), "is not in Unicode NFC");
    EXPECT_EQ(hygieneFault("เท่า\u200Bไหร่"), "contains the zero-width character U+200B");
    EXPECT_EQ(hygieneFault("\uFEFFสวัสดี"), "contains the zero-width character U+FEFF");
    EXPECT_EQ(hygieneFault("two  spaces"), "contains a doubled space");
    EXPECT_EQ(untrimmedFault("ok"), "");
    EXPECT_EQ(untrimmedFault(""), "is empty");
    EXPECT_EQ(untrimmedFault(" ok"), "has a leading or trailing space");
    EXPECT_EQ(untrimmedFault("ok\n"), "has a leading or trailing space");
}

TEST(TextRules, CountsBlankRunsAndDigitAnswers) {
    EXPECT_EQ(blankRuns("no blank"), 0);
    EXPECT_EQ(blankRuns("___ครับ"), 1);
    EXPECT_EQ(blankRuns("อันนี้___ อันนั้น____"), 2);
    EXPECT_EQ(blankRuns("___"), 1);
    EXPECT_TRUE(isDigitAnswer("1,500"));
    EXPECT_TRUE(isDigitAnswer("10:30"));
    EXPECT_FALSE(isDigitAnswer(""));
    EXPECT_FALSE(isDigitAnswer(",5"));
    EXPECT_FALSE(isDigitAnswer("5 baht"));
    EXPECT_EQ(split("a/b//c", '/'), (std::vector<std::string>{"a", "b", "", "c"}));
}

#include "answer_keys.hpp"
#include "builder_fixture.hpp"
#include "course_review.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvana::content;
using namespace orvana::content::testing;

namespace {

using Strings = std::vector<std::string>;

Json entry(const std::string& thai, const std::string& phonetic) {
    return {{"thai", thai}, {"phonetic", phonetic}, {"translations", {{"en", "x"}}}};
}

Json fillIn(const std::vector<Strings>& sentences) {
    Json item{{"type", "FILL_IN_THE_BLANK"}, {"prompt", {{"en", "Fill in the missing word."}}}, {"sentences", Json::array()}};
    for (const auto& s : sentences) item["sentences"].push_back({{"start", s[0]}, {"correctAnswer", s[1]}, {"end", {{"en", s[2]}}}});
    return item;
}

Json jumbled(const std::vector<Strings>& sentences) {
    Json item{{"type", "JUMBLED_SENTENCE"}, {"prompt", {{"en", "Put the words in order."}}}, {"sentences", Json::array()}};
    for (const auto& tokens : sentences) item["sentences"].push_back({{"correctOrder", tokens}, {"hint", {{"en", "hint"}}}});
    return item;
}

Json matching(const Strings& thai) {
    Json item{{"type", "MATCHING"}, {"prompt", {{"en", "Match."}}}, {"pairs", Json::array()}};
    for (const auto& prompt : thai) item["pairs"].push_back({{"prompt", prompt}, {"answer", {{"en", "x"}}}});
    return item;
}

struct Course {
    std::vector<SourceLesson> lessons;

    Course& add(const std::string& id, const std::vector<Json>& vocabulary, const std::vector<Json>& worksheet = {},
                const Json& listeningSpeaking = nullptr) {
        Json json{{"id", id}, {"title", {{"en", "t"}}}, {"vocabulary", vocabulary}, {"worksheet", worksheet}};
        if (!listeningSpeaking.is_null()) json["listeningSpeaking"] = listeningSpeaking;
        lessons.push_back({"lessons/" + id + ".json", *parseLessonId(id), json});
        return *this;
    }
};

// "<lesson> <severity>: <message>" for each finding of one check, in order.
Strings found(const std::vector<Finding>& findings, std::string_view check) {
    Strings out;
    for (const auto& f : findings) {
        if (f.check != check) continue;
        const char* severity = f.severity == Severity::Error ? "error" : f.severity == Severity::Warning ? "warning" : "note";
        out.push_back(f.lesson + " " + severity + ": " + f.message);
    }
    return out;
}

const std::vector<ReviewedItem> kNone;

}  // namespace

TEST(AnswerKeys, WarnWhereAnotherEntryOfTheLessonFitsTheBlank) {
    Course course;
    course.add("2.12", {entry("ซักผ้า", "sák phâa"), entry("เครื่องซักผ้า", "khrʉ̂aŋ sák phâa"), entry("ไฟ", "fai"),
                        entry("ไฟดับ", "fai dàp"), entry("ลด", "lót"), entry("ลดได้ไหม", "lót dâai mái"),
                        entry("เสีย", "sǐa")},
               {fillIn({{"เสาร์อาทิตย์ผม___", "ซักผ้า", " (I do the laundry.)"},
                        {"เมื่อวาน___สามชั่วโมง", "ไฟดับ", " (The power was out.)"},
                        {"แพงไป ___ได้ไหมครับ", "ลด", " (Can you lower it?)"},
                        {"ตู้เย็น___", "เสีย", " (The fridge is broken.)"},
                        {"เมื่อวาน___ดับ", "ไฟ", " (The power was out.)"},
                        {"เมื่อวาน___", "ไฟดับ/ไฟ", " (The power was out.)"},
                        {"Say \"the power was out\":", "ไฟดับ/ไฟ", " เมื่อวาน"}})});
    const auto findings = reviewAnswerKeys(course.lessons, ThaiWordBreaker(), {kNone, kNone});
    const std::string where = "2.12 warning: worksheet item 1 (FILL_IN_THE_BLANK), ";
    const std::string advice = "; list it as an alternative or pin the form in the prompt or gloss";
    EXPECT_EQ(found(findings, "fill-in"),
              (Strings{where + "sentences[0] \"เสาร์อาทิตย์ผม___ (I do the laundry.)\": the entry \"เครื่องซักผ้า\" contains "
                               "the answer \"ซักผ้า\"" + advice,
                       where + "sentences[1] \"เมื่อวาน___สามชั่วโมง (The power was out.)\": the answer \"ไฟดับ\" contains "
                               "the entry \"ไฟ\"" + advice,
                       where + "sentences[2] \"แพงไป ___ได้ไหมครับ (Can you lower it?)\": the entry \"ลดได้ไหม\" runs on "
                               "from the answer \"ลด\" into the sentence, so the blank cuts it" + advice,
                       where + "sentences[4] \"เมื่อวาน___ดับ (The power was out.)\": the entry \"ไฟดับ\" runs on from the "
                               "answer \"ไฟ\" into the sentence, so the blank cuts it" + advice}));
}

TEST(AnswerKeys, ListWordOrderItemsWithAMovableTimeOrPlaceWord) {
    Course course;
    course.add("1.10", {entry("พรุ่งนี้", "phrûŋ-níi")},
               {jumbled({{"พรุ่งนี้", "ผม", "จะ", "ไป", "ตลาด"}, {"ผม", "ทำงาน", "ทุก", "วัน"}, {"ผม", "ชอบ", "กาแฟ"}})});
    const auto findings = reviewAnswerKeys(course.lessons, ThaiWordBreaker(), {kNone, kNone});
    const std::string advice = " is a time or place word that may also stand elsewhere; rewrite the sentence or pin the "
                               "order in its hint";
    EXPECT_EQ(found(findings, "word order"),
              (Strings{"1.10 warning: worksheet item 1 (JUMBLED_SENTENCE), sentences[0] \"พรุ่งนี้ ผม จะ ไป ตลาด\" (hint "
                       "\"hint\"): \"พรุ่งนี้\"" + advice,
                       "1.10 warning: worksheet item 1 (JUMBLED_SENTENCE), sentences[1] \"ผม ทำงาน ทุก วัน\" (hint "
                       "\"hint\"): \"ทุกวัน\"" + advice}));
}

TEST(AnswerKeys, ReviewedItemsAreNotListedAndStaleOnesAre) {
    Course course;
    course.add("2.12", {entry("ซักผ้า", "sák phâa"), entry("เครื่องซักผ้า", "khrʉ̂aŋ sák phâa")},
               {fillIn({{"ผม___", "ซักผ้า", " (I do the laundry.)"}, {"เขา___", "ซักผ้า", " (He does the laundry.)"}}),
                jumbled({{"วันนี้", "ผม", "ซักผ้า"}, {"ผม", "ซักผ้า", "วันนี้"}})});
    const std::vector<ReviewedItem> fillIns{{"2.12", "ผม___ (I do the laundry.)", "เครื่องซักผ้า"},
                                            {"2.12", "ผม___ (I did the laundry.)", "เครื่องซักผ้า"}};
    const std::vector<ReviewedItem> wordOrders{{"2.12", "วันนี้ ผม ซักผ้า", "วันนี้"}};
    const auto findings = reviewAnswerKeys(course.lessons, ThaiWordBreaker(), {fillIns, wordOrders});

    const auto fillInFindings = found(findings, "fill-in");
    ASSERT_EQ(fillInFindings.size(), 2u);
    EXPECT_NE(fillInFindings[0].find("sentences[1] \"เขา___"), std::string::npos) << fillInFindings[0];
    EXPECT_EQ(fillInFindings[1], "2.12 warning: the reviewed fill-in entry for \"ผม___ (I did the laundry.)\" and "
                                 "\"เครื่องซักผ้า\" matches no warning any more; remove it from the builder's reviewed table");
    const auto wordOrderFindings = found(findings, "word order");
    ASSERT_EQ(wordOrderFindings.size(), 1u);
    EXPECT_NE(wordOrderFindings[0].find("sentences[1] \"ผม ซักผ้า วันนี้\""), std::string::npos) << wordOrderFindings[0];
}

TEST(CourseReview, TonesThatContradictTheSpellingFailAndUnreadSpellingsAreNoted) {
    Course course;
    course.add("4.3", {entry("คุก", "khuk"), entry("คน", "khon"), entry("ศาล", "sǎan")});
    const auto review = reviewCourse(course.lessons, Syllabus{}, ReviewRules{});
    EXPECT_EQ(found(review.findings, "tone"),
              (Strings{"4.3 error: vocabulary entry 1 (คุก) \"khuk\": \"คุก\" is high by its spelling but written mid (\"khuk\")",
                       "4.3 note: vocabulary entry 2 (คน) \"khon\": tones not checked: the spelling cannot be read from "
                       "\"คน\" on (an implicit or linking vowel, ฤ, ๆ or an irregular mark)"}));
    EXPECT_EQ(review.tones.agree, 1u);
    EXPECT_EQ(review.tones.disagree, 1u);
    EXPECT_EQ(review.tones.unparsed, 1u);
}

TEST(CourseReview, AnEntryKeepsOneRomanizationEverywhere) {
    Syllabus syllabus;
    syllabus.keyWords = {{"1.1", {"ฉัน"}}, {"5.12", {"ฉัน"}}};
    Course course;
    course.add("1.1", {entry("ฉัน", "chán"), entry("ดิฉัน", "dì-chán"), entry("ไหม", "mái"), entry("ทุกคน", "thúk khon")})
        .add("1.16", {entry("ห้าง", "hâaŋ")})
        .add("2.4", {entry("ว่ายน้ำ", "wâai-náam"), entry("เดินห้าง", "dəən háaŋ"), entry("ไหม", "mǎi")})
        .add("3.1", {entry("ทุกคน", "thúk-khon")})
        .add("4.3", {entry("ศาล", "sǎan")}, {},
             {{"speakingPrompt", "ดิฉันว่ายน้ำทุกวันค่ะ"}, {"phoneticPrompt", "dì-chǎn wâai-náam thúk wan khâ."}})
        .add("5.12", {entry("ฉัน", "chǎn")})
        .add("6.9", {entry("สอนจระเข้ว่ายน้ำ", "sɔ̌ɔn jɔɔ-rá-khêe wâai náam")});
    const auto review = reviewCourse(course.lessons, syllabus, ReviewRules{});
    // ฉัน is taught once per sense, and ไหม mǎi is a listed spoken form: neither is reported.
    EXPECT_EQ(found(review.findings, "romanization"),
              (Strings{"1.1 warning: vocabulary entry 4 (ทุกคน): \"ทุกคน\" is written \"thúk khon\" here but \"thúk-khon\" in "
                       "3.1 vocabulary entry 1 (ทุกคน)",
                       "3.1 warning: vocabulary entry 1 (ทุกคน): \"ทุกคน\" is written \"thúk-khon\" here but \"thúk khon\" in "
                       "1.1 vocabulary entry 4 (ทุกคน)",
                       "2.4 warning: vocabulary entry 2 (เดินห้าง): \"ห้าง\" is written \"háaŋ\" here but \"hâaŋ\" in 1.16 "
                       "vocabulary entry 1 (ห้าง)",
                       "4.3 warning: listeningSpeaking.phoneticPrompt: \"ดิฉัน\" is written \"dì-chǎn\" here but \"dì-chán\" "
                       "in 1.1 vocabulary entry 2 (ดิฉัน)",
                       "6.9 warning: vocabulary entry 1 (สอนจระเข้ว่ายน้ำ): \"ว่ายน้ำ\" is written \"wâai náam\" here but "
                       "\"wâai-náam\" in 2.4 vocabulary entry 1 (ว่ายน้ำ)"}));
    EXPECT_EQ(review.inconsistentRomanizations, 4u);

    const auto strict = reviewCourse(course.lessons, syllabus, ReviewRules{.romanizationFails = true});
    const auto romanization = found(strict.findings, "romanization");
    EXPECT_TRUE(std::all_of(romanization.begin(), romanization.end(),
                            [](const std::string& f) { return f.find(" error: ") != std::string::npos; }));
}

TEST(CourseReview, ReadsExercisesAsTaughtWordsForUntaughtWordsAndPractice) {
    Syllabus syllabus;
    syllabus.keyWords = {{"1.0", {"ผม", "คน", "ล่ะ", "ชอบ"}}, {"1.1", {"บ่อย"}}};
    Course course;
    course.add("1.0", {entry("ผม", "phǒm"), entry("คน", "khon"), entry("ทุกคน", "thúk khon"), entry("ชอบ", "chɔ̂ɔp"),
                       entry("คุณล่ะ", "khun lâ"), entry("ล่ะ", "lâ"), entry("คุณ", "khun"), entry("กิน", "gin")},
               {matching({"ทุกคน", "ผม"}), fillIn({{"คุณ___", "ล่ะ", " (And you?)"}}),
                jumbled({{"ผม", "กิน", "ข้าว", "บ่อย"}, {"คุณ", "ชอบ", "สอน"}})})
        .add("1.1", {entry("บ่อย", "bɔ̀i"), entry("ข้าว", "khâao")}, {matching({"ข้าว", "ผม", "คน"})});
    const auto review = reviewCourse(course.lessons, syllabus, ReviewRules{});

    const std::string jumbledAt = "1.0 note: worksheet item 3 (JUMBLED_SENTENCE), ";
    EXPECT_EQ(found(review.findings, "untaught"),
              (Strings{jumbledAt + "sentences[0] \"ผม กิน ข้าว บ่อย\": \"ข้าว\" is untaught; it is taught later, in 1.1",
                       jumbledAt + "sentences[0] \"ผม กิน ข้าว บ่อย\": \"บ่อย\" is untaught; it is taught later, in 1.1",
                       jumbledAt + "sentences[1] \"คุณ ชอบ สอน\": \"สอน\" is untaught; no lesson teaches it"}));
    EXPECT_EQ(review.untaughtWords, 3u);

    // คน appears only inside ทุกคน, which 1.0 teaches as a word of its own; ล่ะ is a typed answer.
    EXPECT_EQ(found(review.findings, "practice"),
              (Strings{"1.0 warning: key word \"คน\" appears in none of the lesson's exercises",
                       "1.1 warning: key word \"บ่อย\" appears in none of the lesson's exercises"}));
    EXPECT_EQ(review.keyWordsWithoutPractice, 2u);
    ASSERT_EQ(review.coverage.size(), 2u);
    const auto& first = review.coverage[0];
    EXPECT_EQ(std::tie(first.lesson, first.keyWords, first.keyWordsPractised, first.vocabulary, first.vocabularyPractised),
              std::make_tuple(std::string("1.0"), std::size_t{4}, std::size_t{3}, std::size_t{8}, std::size_t{7}));

    const auto strict = reviewCourse(course.lessons, syllabus, ReviewRules{.practiceFails = true});
    EXPECT_EQ(found(strict.findings, "practice").front(), "1.0 error: key word \"คน\" appears in none of the lesson's exercises");
}

TEST(CourseReview, WritesEachLessonsFindingsToItsOwnFile) {
    Course course;
    course.add("4.3", {entry("คุก", "khuk"), entry("คน", "khon")}).add("4.4", {entry("ศาล", "sǎan")});
    // Without the builder's own reviewed tables, whose entries for these lessons match nothing here.
    const auto review = reviewCourse(course.lessons, Syllabus{}, ReviewRules{}, {kNone, kNone});
    TempDir dir;
    writeLessonFindings(review, {"4.3", "4.4"}, dir / "review");
    EXPECT_EQ(readFile(dir / "review" / "4.3.txt"),
              "error tone: vocabulary entry 1 (คุก) \"khuk\": \"คุก\" is high by its spelling but written mid (\"khuk\")\n"
              "note tone: vocabulary entry 2 (คน) \"khon\": tones not checked: the spelling cannot be read from \"คน\" on "
              "(an implicit or linking vowel, ฤ, ๆ or an irregular mark)\n");
    EXPECT_EQ(readFile(dir / "review" / "4.4.txt"), "");
}

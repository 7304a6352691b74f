#include "builder_fixture.hpp"
#include "content_build.hpp"
#include "lesson_checker.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace orvana::content;
using namespace orvana::content::testing;

namespace {

CheckResult check(const std::string& id, const Json& json) {
    CheckResult result;
    checkLesson({"lessons/" + id + ".json", *parseLessonId(id), json}, result);
    return result;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

Json& item(Json& lesson, std::size_t number) { return lesson["worksheet"][number - 1]; }

}  // namespace

TEST(LessonChecker, TheGoodCourseHasNoProblems) {
    for (const char* id : {"1.0", "2.7"}) {
        const auto result = check(id, readJson(kGoodCourse / (std::string(id) + ".json")));
        EXPECT_EQ(joined(result.problems), "") << id;
    }
}

TEST(LessonChecker, ListsEnglishTextThatQuotesThai) {
    const auto result = check("1.0", readJson(kGoodCourse / "1.0.json"));
    ASSERT_EQ(result.englishWithThai.size(), 1u);
    EXPECT_EQ(result.englishWithThai[0].rfind("lessons/1.0.json: lesson 1.0, worksheet item 1 (CULTURAL_NOTE), content: ", 0),
              0u)
        << result.englishWithThai[0];
}

// Each case breaks one rule in a good lesson; the message must name file, lesson, item and field.
TEST(LessonChecker, NamesTheFileLessonItemAndFieldOfEachBrokenRule) {
    struct Case {
        const char* lesson;
        std::function<void(Json&)> breakIt;
        std::string message;
    };
    const std::string l27 = "lessons/2.7.json: lesson 2.7, ";
    const std::string fill = l27 + "worksheet item 4 (FILL_IN_THE_BLANK), ";
    const std::string matching = l27 + "worksheet item 2 (MATCHING), ";
    const std::string choice = l27 + "worksheet item 3 (MULTIPLE_CHOICE), ";
    const std::string jumbled = l27 + "worksheet item 5 (JUMBLED_SENTENCE), ";
    const Case cases[] = {
        // Fill-in-the-blank answers against blanks.
        {"2.7", [](Json& j) { item(j, 4)["sentences"][1]["correctAnswer"] = "แพง"; },
         fill + "sentences[1].correctAnswer: 1 answer but 2 blanks"},
        {"2.7", [](Json& j) { item(j, 4)["sentences"][0]["correctAnswer"] = "เท่าไหร่/กี่ บาท"; },
         fill + "sentences[0].correctAnswer: alternative 2 (\"กี่ บาท\"): 2 answers but 1 blank"},
        {"2.7", [](Json& j) { item(j, 4)["sentences"][0]["correctAnswer"] = "เท่าไหร่/"; },
         fill + "sentences[0].correctAnswer: alternative 2 (\"\"): is empty"},
        {"2.7", [](Json& j) { item(j, 4)["sentences"][0]["correctAnswer"] = "เท่าไหร่ "; },
         fill + "sentences[0].correctAnswer: has a leading or trailing space"},
        {"2.7", [](Json& j) { item(j, 4)["sentences"][0]["correctAnswer"] = "thao-rai"; },
         fill + "sentences[0].correctAnswer: \"thao-rai\" holds no Thai script"},
        {"2.7", [](Json& j) { item(j, 4)["sentences"][1]["start"] = Json{{"en", "อันนี้___ อันนั้น___"}, {"fr", "อันนี้___"}}; },
         fill + "sentences[1].start: marks 2 blanks in en but 1 in fr"},
        {"2.7", [](Json& j) { item(j, 4)["sentences"][0].erase("end"); }, fill + "sentences[0].end: is missing"},
        {"2.7", [](Json& j) { item(j, 4)["sentences"].erase(1); }, fill + "sentences: has 1 sentence; needs 2–10"},
        // Matching.
        {"2.7", [](Json& j) { item(j, 2)["pairs"].erase(2); }, matching + "pairs: has 2 pairs; needs 3–8"},
        {"2.7", [](Json& j) { item(j, 2)["pairs"][2]["prompt"] = "แพง"; },
         matching + "pairs[2].prompt: repeats pairs[0].prompt (en)"},
        {"2.7", [](Json& j) { item(j, 2)["prompt"] = Json{{"en", "Match  them."}}; },
         matching + "prompt (en): contains a doubled space"},
        {"2.7", [](Json& j) { item(j, 2)["extra"] = 1; }, matching.substr(0, matching.size() - 2) + ": has an unknown key \"extra\""},
        // Multiple choice.
        {"2.7", [](Json& j) { item(j, 3)["questions"][0]["options"].erase(2); },
         choice + "questions[0].options: has 2 options; needs 3–4"},
        {"2.7", [](Json& j) { item(j, 3)["questions"][0]["options"][2] = "อันนี้ราคาเท่าไหร่"; },
         choice + "questions[0].options[2]: repeats questions[0].options[0] (en)"},
        {"2.7", [](Json& j) { item(j, 3)["questions"][0]["correctIndex"] = 3; },
         choice + "questions[0].correctIndex: must be an index into options"},
        {"2.7", [](Json& j) { item(j, 3)["questions"] = Json::array(); }, choice + "questions: has 0 questions; needs 1–5"},
        // Jumbled sentences.
        {"2.7", [](Json& j) { item(j, 5)["sentences"][1]["correctOrder"] = Json::array({"ลด"}); },
         jumbled + "sentences[1].correctOrder: has 1 token; needs 2–13"},
        {"2.7", [](Json& j) { item(j, 5)["sentences"][0]["hint"] = Json{{"en", ""}}; },
         jumbled + "sentences[0].hint (en): is empty"},
        {"2.7", [](Json& j) { item(j, 5)["sentences"][0]["correctOrder"][1] = "raa-khaa"; },
         jumbled + "sentences[0].correctOrder[1]: \"raa-khaa\" holds no Thai script"},
        // Worksheet as a whole.
        {"2.7", [](Json& j) { j["worksheet"].erase(4); j["worksheet"].erase(3); }, l27 + "worksheet: has 3 items; needs 4–19"},
        {"2.7",
         [](Json& j) {
             for (auto& i : j["worksheet"]) i = j["worksheet"][0];
         },
         l27 + "worksheet: has only cultural notes; it needs an exercise"},
        {"2.7", [](Json& j) { item(j, 1)["type"] = "ESSAY"; },
         l27 + "worksheet item 1: type must be one of CULTURAL_NOTE, MATCHING, MULTIPLE_CHOICE, FILL_IN_THE_BLANK, "
               "JUMBLED_SENTENCE"},
        // Vocabulary.
        {"2.7", [](Json& j) { j["vocabulary"].erase(0); j["vocabulary"].erase(0); }, l27 + "vocabulary: has 9 entries; needs 10–137"},
        {"2.7", [](Json& j) { j["vocabulary"][3]["thai"] = "แพง"; }, l27 + "vocabulary entry 4 (แพง), thai: repeats vocabulary entry 3"},
        {"2.7", [](Json& j) { j["vocabulary"][0]["thai"] = ""; }, l27 + "vocabulary entry 1, thai: is empty"},
        {"2.7", [](Json& j) { j["vocabulary"][1]["thai"] = "เท่า\u200Bไหร่"; },
         l27 + "vocabulary entry 2 (เท่า\u200Bไหร่), thai: contains the zero-width character U+200B"},
        {"2.7", [](Json& j) { j["vocabulary"][2]["phonetic"] = "phɛ̄ɛŋ"; },
         l27 + "vocabulary entry 3 (แพง), phonetic: uses the mark U+0304, not one of the four tone marks"},
        {"2.7", [](Json& j) { j["vocabulary"][0]["translations"] = Json{{"fr", "prix"}}; },
         l27 + "vocabulary entry 1 (ราคา), translations: needs an English (\"en\") text"},
        {"2.7", [](Json& j) { j["vocabulary"][0]["translations"] = Json{{"en", "price"}, {"xx", "p"}}; },
         l27 + "vocabulary entry 1 (ราคา), translations: has the unknown locale \"xx\""},
        {"2.7", [](Json& j) { j["vocabulary"][0].erase("zhuyin"); }, l27 + "vocabulary entry 1 (ราคา), hanzi: needs zhuyin beside it"},
        // Lesson level.
        {"2.7", [](Json& j) { j["id"] = "2.8"; }, l27 + "id: is \"2.8\" but the file is lesson 2.7"},
        {"2.7", [](Json& j) { j["title"] = Json{{"en", "Cafe\u0301"}}; }, l27 + "title (en): is not in Unicode NFC"},
        {"2.7", [](Json& j) { j.erase("listeningSpeaking"); },
         l27 + "listeningSpeaking: is missing; every lesson from 2.7 on (except 2.16) has one"},
        {"1.0", [](Json& j) { j["listeningSpeaking"] = Json{{"speakingPrompt", "สวัสดี"}, {"phoneticPrompt", "sà-wàt-dii"}}; },
         "lessons/1.0.json: lesson 1.0, listeningSpeaking: must be absent in units 1, lessons 2.0–2.6 and 2.16"},
        {"2.7", [](Json& j) { j["listeningSpeaking"]["speakingPrompt"] = "an-níi"; },
         l27 + "listeningSpeaking.speakingPrompt: \"an-níi\" holds no Thai script"},
        {"2.7", [](Json& j) { j["listeningSpeaking"]["speakingType"] = "open-ended"; },
         l27 + "listeningSpeaking.speakingType: is \"open-ended\"; the course uses only \"read\""},
        {"2.7", [](Json& j) { j["worksheetPhonetics"]["อันนี้ราคาเท่าไหร่"]["romanization"] = "An-níi raa-khaa"; },
         l27 + "worksheetPhonetics[\"อันนี้ราคาเท่าไหร่\"].romanization: uses \"A\" (U+0041), not a letter of the course romanization"},
        {"2.7", [](Json& j) { j["notes"] = "draft"; }, "lessons/2.7.json: lesson 2.7: has an unknown key \"notes\""},
        {"2.7", [](Json& j) { j.erase("title"); }, l27 + "title: is missing"},
        {"2.7", [](Json& j) { j["listeningSpeaking"].erase("phoneticPrompt"); }, l27 + "listeningSpeaking.phoneticPrompt: is missing"},
        {"2.7", [](Json& j) { j["vocabulary"][1].erase("phonetic"); }, l27 + "vocabulary entry 2 (เท่าไหร่), phonetic: is missing"},
    };
    for (const auto& c : cases) {
        Json lesson = readJson(kGoodCourse / (std::string(c.lesson) + ".json"));
        c.breakIt(lesson);
        const auto problems = check(c.lesson, lesson).problems;
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.message), problems.end())
            << "expected: " << c.message << "\ngot:\n" << joined(problems);
    }
}

TEST(LessonChecker, ReportsEveryProblemNotOnlyTheFirst) {
    TempDir dir;
    const auto lessons = copyGoodCourse(dir);
    Json a = readJson(lessons / "2.7.json");
    a["vocabulary"][2]["phonetic"] = "phaeng!";
    item(a, 2)["pairs"][2]["prompt"] = "แพง";
    writeJson(lessons / "2.7.json", a);
    Json b = readJson(lessons / "1.0.json");
    item(b, 4)["sentences"][0]["correctAnswer"] = "สวัสดี ครับ";
    writeJson(lessons / "1.0.json", b);
    std::ofstream(lessons / "3.0.json") << "{ not json";
    std::ofstream(lessons / "notes.json") << "{}";

    const auto report = buildContent({lessons, dir / "out", dir / "generated"});
    const auto text = joined(report.problems);
    EXPECT_EQ(report.problems.size(), 5u) << text;
    for (const std::string expected :
         {"2.7.json: lesson 2.7, vocabulary entry 3 (แพง), phonetic: uses \"!\"",
          "2.7.json: lesson 2.7, worksheet item 2 (MATCHING), pairs[2].prompt: repeats",
          "1.0.json: lesson 1.0, worksheet item 4 (FILL_IN_THE_BLANK), sentences[0].correctAnswer: 2 answers but 1 blank",
          "3.0.json: lesson 3.0: not valid JSON", "notes.json: not a lesson of the course"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "out")) << "a broken course writes nothing";
}

TEST(CourseCompleteness, MissingLessonsAreReportedUnlessRequired) {
    TempDir dir;
    const auto lessons = copyGoodCourse(dir);
    const auto lenient = buildContent({lessons, dir / "out", dir / "generated"});
    EXPECT_EQ(joined(lenient.problems), "");
    EXPECT_EQ(lenient.present, (std::vector<std::string>{"1.0", "2.7"}));
    EXPECT_EQ(lenient.missing.size(), 94u);

    const auto strict = buildContent({lessons, dir / "out2", dir / "generated2", true});
    EXPECT_EQ(strict.problems.size(), 94u);
    EXPECT_NE(joined(strict.problems).find((lessons / "1.1.json").string() + ": lesson 1.1 is missing"), std::string::npos);
}

TEST(CourseCompleteness, EachCompleteUnitUsesAllFiveItemTypes) {
    Json lesson = readJson(kGoodCourse / "2.7.json");
    const auto unitSix = [&](const std::function<void(Json&, int)>& change, int count) {
        std::vector<SourceLesson> lessons;
        for (int n = 0; n < count; ++n) {
            Json copy = lesson;
            copy["id"] = "6." + std::to_string(n);
            change(copy, n);
            lessons.push_back({"6." + std::to_string(n) + ".json", {6, n}, copy});
        }
        CheckResult result;
        checkUnits(lessons, result);
        return result.problems;
    };
    const auto dropJumbled = [](Json& j, int) { j["worksheet"].erase(4); };

    EXPECT_TRUE(unitSix([](Json&, int) {}, 11).empty());
    EXPECT_EQ(unitSix(dropJumbled, 11),
              (std::vector<std::string>{"unit 6: no lesson uses JUMBLED_SENTENCE; every unit uses all five item types"}));
    EXPECT_TRUE(unitSix(dropJumbled, 10).empty()) << "an incomplete unit is not held to the rule yet";
    // One lesson using the type is enough for the whole unit.
    EXPECT_TRUE(unitSix([&](Json& j, int n) { if (n != 3) dropJumbled(j, n); }, 11).empty());
}

#include "builder_fixture.hpp"
#include "database_reader.hpp"
#include "content_build.hpp"
#include "course_plan.hpp"

#include <gtest/gtest.h>

#include <regex>

using namespace orvana::content;
using namespace orvana::content::testing;
namespace fs = std::filesystem;

namespace {

using Strings = std::vector<std::string>;

class ContentBuild : public ::testing::Test {
protected:
    void SetUp() override {
        lessons = copyGoodCourse(dir);
        report = buildContent({lessons, dir / "out", dir / "generated"});
        ASSERT_TRUE(report.problems.empty()) << report.problems.front();
    }
    fs::path database(const std::string& locale) const {
        return dir / "out" / ("ov-curriculum-" + locale + "-" + report.version + "SQLite.db");
    }

    TempDir dir;
    fs::path lessons;
    BuildReport report;
};

}  // namespace

TEST_F(ContentBuild, WritesThirteenDatabasesNamedByVersion) {
    EXPECT_TRUE(std::regex_match(report.version, std::regex("[0-9a-f]{16}"))) << report.version;
    std::size_t databases = 0;
    for (const auto& entry : fs::directory_iterator(dir / "out")) databases += entry.path().extension() == ".db";
    EXPECT_EQ(databases, 13u);
    for (const auto locale : kLocales) EXPECT_TRUE(fs::exists(database(std::string(locale)))) << locale;
}

TEST_F(ContentBuild, DatabasesHaveTheSchemaPragmasAndRows) {
    for (const auto locale : kLocales) {
        SCOPED_TRACE(std::string(locale));
        const Db db(database(std::string(locale)));
        EXPECT_EQ(db.value("PRAGMA page_size"), "8192");
        EXPECT_EQ(db.value("PRAGMA user_version"), "1");
        EXPECT_EQ(db.value("PRAGMA journal_mode"), "delete");
        EXPECT_EQ(db.value("PRAGMA encoding"), "UTF-8");
        EXPECT_EQ(db.value("PRAGMA quick_check"), "ok");
        EXPECT_EQ(db.rows("PRAGMA table_info(lessons)"),
                  (std::vector<Strings>{{"0", "id", "TEXT", "0", "NULL", "1"},
                                        {"1", "unit_id", "INTEGER", "1", "NULL", "0"},
                                        {"2", "lesson_number", "INTEGER", "1", "NULL", "0"},
                                        {"3", "payload", "TEXT", "1", "NULL", "0"},
                                        {"4", "catalog", "TEXT", "1", "NULL", "0"}}));
        EXPECT_EQ(db.rows("PRAGMA index_info(lessons_unit)"),
                  (std::vector<Strings>{{"0", "1", "unit_id"}, {"1", "2", "lesson_number"}}));
        EXPECT_EQ(db.value("SELECT count(*) FROM sqlite_stat1"), "2") << "ANALYZE ran after loading";
        EXPECT_EQ(db.rows("SELECT id, unit_id, lesson_number FROM lessons ORDER BY unit_id, lesson_number"),
                  (std::vector<Strings>{{"1.0", "1", "0"}, {"2.7", "2", "7"}}));
    }
}

TEST_F(ContentBuild, PayloadKeepsTheStoredKeyOrderAndResolvesEachLocale) {
    const Db en(database("en"));
    const Json payload = en.json("SELECT payload FROM lessons WHERE id = '2.7'");
    EXPECT_EQ(keys(payload), (Strings{"id", "title", "vocabulary", "listeningSpeaking", "worksheet"}));
    EXPECT_EQ(keys(payload["vocabulary"][0]), (Strings{"thai", "phonetic", "translations"}));
    EXPECT_EQ(keys(payload["listeningSpeaking"]), (Strings{"speakingPrompt", "phoneticPrompt", "speakingType"}));
    const std::vector<Strings> itemKeys{{"type", "title", "content"},
                                        {"type", "prompt", "pairs"},
                                        {"type", "prompt", "questions"},
                                        {"type", "prompt", "sentences"},
                                        {"type", "prompt", "sentences"}};
    for (std::size_t i = 0; i < itemKeys.size(); ++i) EXPECT_EQ(keys(payload["worksheet"][i]), itemKeys[i]) << i;
    EXPECT_EQ(keys(payload["worksheet"][1]["pairs"][0]), (Strings{"prompt", "answer"}));
    EXPECT_EQ(keys(payload["worksheet"][2]["questions"][0]), (Strings{"question", "options", "correctIndex"}));
    EXPECT_EQ(keys(payload["worksheet"][3]["sentences"][0]), (Strings{"start", "correctAnswer", "end"}));
    EXPECT_EQ(payload["worksheet"][3]["sentences"][0]["end"], " (How much is this?)");

    // The source wrote these two objects in another order.
    const Json greetings = en.json("SELECT payload FROM lessons WHERE id = '1.0'");
    EXPECT_EQ(greetings["vocabulary"][8].dump(), R"({"thai":"ใช่","phonetic":"châi","translations":"yes/that's right"})");
    EXPECT_EQ(keys(greetings["worksheet"][4]["sentences"][1]), (Strings{"correctOrder", "hint"}));
    EXPECT_FALSE(greetings.contains("listeningSpeaking"));

    const Json french = Db(database("fr")).json("SELECT payload FROM lessons WHERE id = '2.7'");
    EXPECT_EQ(french["title"], "Au marché : demander les prix");
    EXPECT_EQ(french["vocabulary"][0]["translations"], "price") << "a missing translation falls back to English";
    const Json german = Db(database("de-DE")).json("SELECT payload FROM lessons WHERE id = '2.7'");
    EXPECT_EQ(german["title"], "At the Market: Asking Prices");
}

TEST_F(ContentBuild, ChineseFieldsAppearOnlyInTheChineseDatabases) {
    for (const auto locale : kLocales) {
        SCOPED_TRACE(std::string(locale));
        const Json payload = Db(database(std::string(locale))).json("SELECT payload FROM lessons WHERE id = '2.7'");
        const bool chinese = isChineseLocale(locale);
        EXPECT_EQ(payload.contains("worksheetPhonetics"), chinese);
        EXPECT_EQ(payload["vocabulary"][0].contains("zhuyin"), chinese);
        EXPECT_EQ(payload["vocabulary"][0].contains("hanzi"), chinese);
        EXPECT_FALSE(payload["vocabulary"][1].contains("hanzi"));
        EXPECT_EQ(keys(payload).back(), chinese ? "worksheetPhonetics" : "worksheet");
    }
    const Json taiwan = Db(database("zh-TW")).json("SELECT payload FROM lessons WHERE id = '2.7'");
    EXPECT_EQ(keys(taiwan["vocabulary"][0]), (Strings{"thai", "phonetic", "translations", "zhuyin", "hanzi"}));
    EXPECT_EQ(taiwan["vocabulary"][0]["translations"], "價格");
}

TEST_F(ContentBuild, CatalogCarriesTheVocabularyAndContentSummary) {
    const Db db(database("en"));
    const Json payload = db.json("SELECT payload FROM lessons WHERE id = '2.7'");
    const Json catalog = db.json("SELECT catalog FROM lessons WHERE id = '2.7'");
    EXPECT_EQ(keys(catalog), (Strings{"id", "title", "vocabulary", "worksheet", "listeningSpeaking", "contentSummary"}));
    EXPECT_EQ(catalog["vocabulary"], payload["vocabulary"]);
    EXPECT_EQ(catalog["worksheet"], Json::array());
    EXPECT_TRUE(catalog["listeningSpeaking"].is_null());
    EXPECT_EQ(catalog["contentSummary"].dump(),
              R"({"worksheetCount":5,"exerciseCount":4,"hasListeningSpeaking":true,"vocabularyWords":["ราคา","เท่าไหร่","แพง","ถูก","ลด","อันนี้","อันนั้น","ซื้อ","ขาย","บาท","ตลาด"]})");
    EXPECT_FALSE(db.json("SELECT catalog FROM lessons WHERE id = '1.0'")["contentSummary"]["hasListeningSpeaking"]);
}

TEST_F(ContentBuild, ManifestRecordsEachFilesSizeAndDigest) {
    const auto manifest = readFile(dir / "generated" / "contentManifest.ts");
    EXPECT_NE(manifest.find("fingerprint: \"" + report.version + "-none\""), std::string::npos);
    EXPECT_NE(manifest.find(R"(lessonIds: ["1.0","1.1",)"), std::string::npos);
    EXPECT_NE(manifest.find(R"("6.9","6.10"])"), std::string::npos);
    EXPECT_NE(manifest.find("dictionary: {},"), std::string::npos);
    for (const auto locale : kLocales) {
        const std::string name = "ov-curriculum-" + std::string(locale) + "-" + report.version;
        const auto bytes = readFile(database(std::string(locale)));
        const auto at = manifest.find("\"name\": \"" + name + "\"");
        ASSERT_NE(at, std::string::npos) << locale;
        const auto record = manifest.substr(at, manifest.find('}', at) - at);
        EXPECT_NE(record.find("\"url\": \"/assets/databases/" + name + "SQLite.db\""), std::string::npos) << record;
        EXPECT_NE(record.find("\"bytes\": " + std::to_string(bytes.size()) + ","), std::string::npos) << record;
        EXPECT_NE(record.find("\"sha256\": \"" + sha256Of(bytes) + "\""), std::string::npos) << record;
        EXPECT_NE(record.find("\"lessonCount\": 2"), std::string::npos) << record;
        EXPECT_NE(record.find("\"embedded\": true"), std::string::npos) << record;
    }
}

TEST_F(ContentBuild, CatalogSummaryHoldsEveryLocalesTitle) {
    const auto summary = readFile(dir / "generated" / "catalogSummary.ts");
    EXPECT_NE(summary.find("\"id\": \"1.0\""), std::string::npos);
    EXPECT_LT(summary.find("\"id\": \"1.0\""), summary.find("\"id\": \"2.7\""));
    EXPECT_NE(summary.find("\"fr\": \"Au marché : demander les prix\""), std::string::npos);
    EXPECT_NE(summary.find("\"de-DE\": \"At the Market: Asking Prices\""), std::string::npos);
    EXPECT_NE(summary.find("\"zh-TW\": \"在市場：問價錢\""), std::string::npos);
    EXPECT_NE(summary.find("\"worksheetCount\": 5"), std::string::npos);
}

TEST_F(ContentBuild, CoverageCountsEnglishFallbacksPerLocale) {
    const auto fallbacks = [&](const std::string& locale) {
        for (const auto& [l, count] : report.fallbacks) {
            if (l == locale) return count;
        }
        return std::size_t{9999};
    };
    // The two lessons hold 53 learner-language texts; French translates 8 of them.
    EXPECT_EQ(fallbacks("en"), 0u);
    EXPECT_EQ(fallbacks("de-DE"), 53u);
    EXPECT_EQ(fallbacks("fr"), 45u);
    EXPECT_EQ(fallbacks("zh-TW"), 51u);
    const auto coverage = readFile(dir / "out" / "coverage.txt");
    EXPECT_NE(coverage.find("Lessons present: 2 of 96"), std::string::npos);
    EXPECT_NE(coverage.find("Missing: 1.1 1.2"), std::string::npos);
    EXPECT_NE(coverage.find("  de-DE   53\n"), std::string::npos) << coverage;
    EXPECT_NE(coverage.find("English texts that contain Thai (1)"), std::string::npos);
}

TEST_F(ContentBuild, SameSourcesGiveByteIdenticalFiles) {
    const auto again = buildContent({lessons, dir / "again", dir / "generated-again"});
    ASSERT_EQ(again.version, report.version);
    for (const auto locale : kLocales) {
        const auto name = "ov-curriculum-" + std::string(locale) + "-" + report.version + "SQLite.db";
        EXPECT_EQ(readFile(dir / "again" / name), readFile(dir / "out" / name)) << locale;
    }
    for (const char* module : {"contentManifest.ts", "catalogSummary.ts"}) {
        EXPECT_EQ(readFile(dir / "generated-again" / module), readFile(dir / "generated" / module)) << module;
    }
}

TEST_F(ContentBuild, AChangedSourceGetsANewVersionAndTheOldFilesGo) {
    Json lesson = readJson(lessons / "2.7.json");
    lesson["vocabulary"][2]["translations"]["fr"] = "cher";
    writeJson(lessons / "2.7.json", lesson);
    const auto changed = buildContent({lessons, dir / "out", dir / "generated"});
    ASSERT_TRUE(changed.problems.empty());
    EXPECT_NE(changed.version, report.version);
    for (const auto& entry : fs::directory_iterator(dir / "out")) {
        const auto name = entry.path().filename().string();
        if (name.ends_with(".db")) {
            EXPECT_NE(name.find(changed.version), std::string::npos) << name;
        }
    }
    EXPECT_FALSE(fs::exists(database("en")));
}

TEST(ContentBuildReview, AToneThatContradictsTheSpellingFailsTheBuildAndIsFiledUnderItsLesson) {
    TempDir dir;
    const auto lessons = copyGoodCourse(dir);
    Json lesson = readJson(lessons / "2.7.json");
    lesson["vocabulary"][2]["phonetic"] = "phɛ̌ɛŋ";
    writeJson(lessons / "2.7.json", lesson);
    // With the other checks as warnings, the tone alone still fails the build.
    const auto report = buildContent({.lessons = lessons,
                                      .output = dir / "out",
                                      .generated = dir / "generated",
                                      .findings = dir / "review",
                                      .rules = {}});
    const std::string message = "vocabulary entry 3 (แพง) \"phɛ̌ɛŋ\": \"แพง\" is mid by its spelling but written rising (\"phɛ̌ɛŋ\")";
    EXPECT_EQ(report.problems, Strings{(lessons / "2.7.json").string() + ": lesson 2.7, " + message});
    EXPECT_FALSE(fs::exists(dir / "out")) << "nothing is written";
    EXPECT_NE(readFile(dir / "review" / "2.7.txt").find("error tone: " + message + "\n"), std::string::npos);
    EXPECT_EQ(readFile(dir / "review" / "1.0.txt").find("error"), std::string::npos);
}

TEST(ContentBuildReview, TheReportCountsFindingsAndListsPracticePerLesson) {
    TempDir dir;
    const auto lessons = copyGoodCourse(dir);
    std::ofstream(dir / "SYLLABUS.md") << "### 1.0 Greetings\n- **Key words:** สวัสดี, ครับ (polite particle), ขอบคุณ\n"
                                          "### 2.7 At the Market\n- **Key words:** ราคา, ลด, ตลาด\n";
    BuildOptions options{.lessons = lessons, .output = dir / "out", .generated = dir / "generated", .syllabus = dir / "SYLLABUS.md"};
    const std::string unpractised = "key word \"ตลาด\" appears in none of the lesson's exercises";
    EXPECT_EQ(buildContent(options).problems, Strings{(lessons / "2.7.json").string() + ": lesson 2.7, " + unpractised})
        << "the course build fails on an unpractised key word";

    options.rules = {};
    const auto report = buildContent(options);
    ASSERT_TRUE(report.problems.empty()) << report.problems.front();
    EXPECT_EQ(report.review.keyWordsWithoutPractice, 1u);

    const auto summary = coverageSummary(report, dir / "out" / "coverage.txt");
    EXPECT_NE(summary.find("review: tones agree in 18 of 18 checked words (100.0%, 6 not checked); 0 inconsistent "
                           "romanizations; 1 key words without practice;"),
              std::string::npos)
        << summary;
    const auto coverage = readFile(dir / "out" / "coverage.txt");
    EXPECT_NE(coverage.find("  1.0   3/3 key words, 10/12 vocabulary\n  2.7   2/3 key words, 7/11 vocabulary\n"),
              std::string::npos)
        << coverage;
    EXPECT_NE(coverage.find("  2.7 warning practice: " + unpractised + "\n"),
              std::string::npos);
}

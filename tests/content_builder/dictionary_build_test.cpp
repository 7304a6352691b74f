#include "database_reader.hpp"
#include "dictionary_fixture.hpp"
#include "dictionary_rows.hpp"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

using namespace orvana::content;
using namespace orvana::content::testing;
namespace fs = std::filesystem;

namespace {

using Strings = std::vector<std::string>;
using Rows = std::vector<Strings>;

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

// id → the rest of the entries row's columns, without payload.
std::map<std::string, Strings> rowsById(const Db& db) {
    std::map<std::string, Strings> out;
    for (auto& row : db.rows("SELECT id, word, part_of_speech, romanization, translation, word_norm, roman_norm, "
                             "compact_norm, prose_norm, gloss, headword_rank FROM entries")) {
        const auto id = row.front();
        out[id] = Strings(row.begin() + 1, row.end());
    }
    return out;
}

std::string idOf(const Db& db, const std::string& word, const std::string& pos) {
    return db.rows("SELECT id FROM entries WHERE word = ? AND part_of_speech = ?", {word, pos}).at(0).at(0);
}

Json payloadOf(const Db& db, const std::string& word, const std::string& pos) {
    return Json::parse(db.rows("SELECT payload FROM entries WHERE word = ? AND part_of_speech = ?", {word, pos}).at(0).at(0));
}

}  // namespace

TEST(DictionaryText, SyllableTonesComeFromTheAccents) {
    const std::pair<const char*, const char*> cases[] = {
        {"khâao", "falling"},        {"sà-wàt-dii", "low-low-mid"},       {"mâi bpen rai", "falling-mid-mid"},
        {"rooŋ-phá-yaa-baan", "mid-high-mid-mid"}, {"sà-wə̌əi", "low-rising"}, {"khɔ̀ɔp-khun", "low-mid"},
        {"mái", "high"},             {"phǒm", "rising"},
    };
    for (const auto& [romanization, tones] : cases) EXPECT_EQ(syllableTones(romanization), tones) << romanization;
}

TEST(DictionaryText, IdsComeFromTheHeadwordAndPartOfSpeech) {
    const auto id = entryId("ถูก", "adjective");
    EXPECT_TRUE(std::regex_match(id, std::regex("th-[0-9a-f]{20}"))) << id;
    EXPECT_EQ(entryId("ถูก", "adjective"), id);
    EXPECT_NE(entryId("ถูก", "verb"), id);
    EXPECT_NE(entryId("ถูกต้อง", "adjective"), id);
}

TEST_F(BuiltDictionary, DatabaseHasTheSchemaAndPragmas) {
    const Db db(dictionary().database);
    EXPECT_EQ(db.value("PRAGMA user_version"), "1");
    EXPECT_EQ(db.value("PRAGMA journal_mode"), "delete");
    EXPECT_EQ(db.value("PRAGMA encoding"), "UTF-8");
    EXPECT_EQ(db.value("PRAGMA quick_check"), "ok");
    EXPECT_EQ(db.rows("SELECT name, type, \"notnull\" FROM pragma_table_info('entries')"),
              (Rows{{"id", "TEXT", "1"},           {"word", "TEXT", "1"},        {"part_of_speech", "TEXT", "1"},
                    {"romanization", "TEXT", "1"}, {"translation", "TEXT", "1"}, {"payload", "TEXT", "1"},
                    {"word_norm", "TEXT", "1"},    {"roman_norm", "TEXT", "1"},  {"compact_norm", "TEXT", "1"},
                    {"prose_norm", "TEXT", "1"},   {"gloss", "TEXT", "1"},       {"headword_rank", "INTEGER", "1"}}));
    EXPECT_EQ(db.rows("SELECT \"unique\" FROM pragma_index_list('entries') WHERE origin = 'u'"), (Rows{{"1"}}))
        << "id is UNIQUE";
    EXPECT_EQ(db.rows("SELECT name FROM pragma_index_info('dictionary_word')"), (Rows{{"word_norm"}}));
    EXPECT_EQ(db.rows("SELECT name, type, \"notnull\" FROM pragma_table_info('metadata')"), (Rows{{"payload", "TEXT", "1"}}));
    EXPECT_EQ(db.value("SELECT count(*) FROM metadata"), "1");

    const auto sql = [&](const std::string& table) {
        return db.rows("SELECT sql FROM sqlite_master WHERE name = ?", {table}).at(0).at(0);
    };
    EXPECT_EQ(sql("headwords"),
              "CREATE VIRTUAL TABLE headwords USING fts5(word_norm, roman_norm, compact_norm, content='entries', "
              "content_rowid='rowid', tokenize='trigram')");
    EXPECT_EQ(sql("definitions"),
              "CREATE VIRTUAL TABLE definitions USING fts5(prose_norm, content='entries', content_rowid='rowid', "
              "tokenize='unicode61 remove_diacritics 0')");
}

TEST_F(BuiltDictionary, FullTextIndexesHoldEveryRow) {
    // FTS5 checks an external-content index against its table only on a writable connection.
    const auto copy = dir / "copy.db";
    fs::copy_file(dictionary().database, copy);
    const Db db(copy, SQLITE_OPEN_READWRITE);
    EXPECT_NO_THROW(db.rows("INSERT INTO headwords(headwords, rank) VALUES ('integrity-check', 1)"));
    EXPECT_NO_THROW(db.rows("INSERT INTO definitions(definitions, rank) VALUES ('integrity-check', 1)"));
    EXPECT_EQ(db.value("SELECT count(*) FROM headwords WHERE headwords MATCH '\"khaao\"'"), "2");
    EXPECT_EQ(db.value("SELECT count(*) FROM definitions WHERE definitions MATCH '\"staple\"'"), "1");
}

TEST_F(BuiltDictionary, RowsCarryTheDerivedColumns) {
    const Db db(dictionary().database);
    const auto rows = rowsById(db);
    EXPECT_EQ(rows.size(), 9u);
    for (const auto& [id, _] : rows) EXPECT_TRUE(std::regex_match(id, std::regex("th-[0-9a-f]{20}"))) << id;

    EXPECT_EQ(rows.at(idOf(db, "ข้าว", "noun")),
              (Strings{"ข้าว", "noun", "khâao", "rice; meal; food", "ข้าว", "khaao", "khaao",
                       "rice\nthe grain of the rice plant, above all cooked rice, the staple of a thai meal.\nmeal; "
                       "food\na meal in general, as in กินข้าว 'to eat (a meal)'.",
                       "rice\nmeal; food", "0"}));
    EXPECT_EQ(rows.at(idOf(db, "ไหม", "particle"))[2], "mái / mǎi");
    EXPECT_EQ(rows.at(idOf(db, "ไหม", "particle"))[5], "mai / mai");
    EXPECT_EQ(rows.at(idOf(db, "ไหม", "particle"))[6], "maimai");
    EXPECT_EQ(rows.at(idOf(db, "ถูก", "adjective"))[3], "cheap; inexpensive; correct; right");
}

TEST_F(BuiltDictionary, GlossLeavesOutMarkedSensesOnlyWhenOthersExist) {
    const Db db(dictionary().database);
    const auto gloss = [&](const std::string& word, const std::string& pos) { return rowsById(db).at(idOf(db, word, pos))[8]; };
    EXPECT_EQ(gloss("ตีน", "noun"), "base; foot of a hill") << "the vulgar sense gives way";
    EXPECT_EQ(gloss("เสวย", "verb"), "to eat") << "a royal word keeps its only sense";
    EXPECT_EQ(gloss("ถูก", "adjective"), "cheap; inexpensive\ncorrect; right");
}

TEST_F(BuiltDictionary, RepeatedTranslationsAppearOnce) {
    Json entries = readJson(sources / "entries" / "01-common.json");
    entries[2]["senses"][1]["translation"] = "Cheap; Inexpensive";
    writeJson(sources / "entries" / "01-common.json", entries);
    const auto again = buildContent(dictionaryBuild(dir, lessons, sources, "again"));
    ASSERT_EQ(joined(again.problems), "");
    const Db db(again.dictionary->database);
    const auto row = rowsById(db).at(idOf(db, "ถูก", "adjective"));
    EXPECT_EQ(row[3], "cheap; inexpensive");
    EXPECT_EQ(row[8], "cheap; inexpensive");
}

TEST_F(BuiltDictionary, EntriesOfOneHeadwordAreRankedInSourceOrder) {
    const Db db(dictionary().database);
    EXPECT_EQ(db.rows("SELECT part_of_speech, headword_rank FROM entries WHERE word = 'ถูก' ORDER BY headword_rank"),
              (Rows{{"adjective", "0"}, {"verb", "1"}}));
}

TEST_F(BuiltDictionary, PayloadIsTheEntryRecord) {
    const Db db(dictionary().database);
    const Json rice = payloadOf(db, "ข้าว", "noun");
    const auto id = idOf(db, "ข้าว", "noun");
    EXPECT_EQ(keys(rice), (Strings{"id", "word", "partOfSpeech", "locale", "pronunciations", "senses", "classifiers"}));
    EXPECT_EQ(rice["id"], id);
    EXPECT_EQ(rice["locale"], "en");
    EXPECT_EQ(rice["pronunciations"].dump(), R"([{"romanization":"khâao","syllableTones":"falling"}])");
    EXPECT_EQ(rice["senses"][0]["id"], id + "-s1");
    EXPECT_EQ(rice["senses"][1]["id"], id + "-s2");
    EXPECT_EQ(keys(rice["senses"][0]), (Strings{"id", "translation", "definition", "examples"}));
    EXPECT_EQ(rice["senses"][0]["examples"].dump(),
              R"json([{"text":"กินข้าวหรือยัง","translation":"Have you eaten yet? (a common greeting)"}])json");
    EXPECT_EQ(rice["senses"][1]["tags"].dump(), R"(["colloquial"])");
    EXPECT_EQ(rice["classifiers"].dump(), R"([{"classifier":"จาน"},{"classifier":"ถ้วย"}])");

    const Json question = payloadOf(db, "ไหม", "particle");
    EXPECT_EQ(question["pronunciations"].dump(),
              R"([{"romanization":"mái","syllableTones":"high"},{"romanization":"mǎi","syllableTones":"rising"}])");
    EXPECT_EQ(question["usageNotes"].size(), 1u);
    EXPECT_EQ(payloadOf(db, "แพง", "adjective")["antonyms"].dump(), R"([{"word":"ถูก"}])");
    EXPECT_EQ(payloadOf(db, "ตีน", "noun")["senses"][1]["topics"].dump(), R"(["geography"])");
}

TEST_F(BuiltDictionary, CourseWordsTakeTheCoursesRomanization) {
    const Db db(dictionary().database);
    EXPECT_EQ(payloadOf(db, "แพง", "adjective")["pronunciations"].dump(),
              R"([{"romanization":"phɛɛŋ","syllableTones":"mid"}])");
    EXPECT_EQ(payloadOf(db, "ถูก", "verb")["pronunciations"][0]["romanization"], "thùuk");
    EXPECT_EQ(payloadOf(db, "ราคา", "noun")["pronunciations"][0]["romanization"], "raa-khaa")
        << "an entry may name the course's own romanization";
}

TEST(DictionaryCourse, AWordTheCourseSaysTwoWaysGetsBothUnlessTheEntryPicks) {
    TempDir dir;
    const auto lessons = copyGoodCourse(dir);
    const auto sources = copyGoodDictionary(dir);
    Json lesson = readJson(lessons / "2.7.json");
    lesson["vocabulary"].push_back(Json{{"thai", "ฉัน"}, {"phonetic", "chǎn"}, {"translations", "to eat (of monks)"}});
    writeJson(lessons / "2.7.json", lesson);
    writeJson(sources / "entries" / "03-chan.json", Json::parse(R"([
      {"word": "ฉัน", "pos": "pronoun", "senses": [{"translation": "I; me", "definition": "The everyday first-person pronoun."}]},
      {"word": "ฉัน", "pos": "verb", "romanization": "chǎn",
       "senses": [{"translation": "to eat", "definition": "To eat, said of monks.", "tags": ["religious"]}]}
    ])"));
    auto options = dictionaryBuild(dir, lessons, sources);
    options.rules = {};  // the course review would fail the second spelling; here only the dictionary matters
    const auto report = buildContent(options);
    ASSERT_EQ(joined(report.problems), "");
    const Db db(report.dictionary->database);
    EXPECT_EQ(db.rows("SELECT part_of_speech, romanization FROM entries WHERE word = 'ฉัน' ORDER BY headword_rank"),
              (Rows{{"pronoun", "chán / chǎn"}, {"verb", "chǎn"}}));
}

// ไหม "silk" (mǎi) beside the course's question particle (mái): only a listed homograph may
// state a romanization the course does not use.
TEST(DictionaryCourse, OnlyAReviewedHomographStatesItsOwnRomanization) {
    TempDir dir;
    const auto lessons = copyGoodCourse(dir);
    const auto sources = copyGoodDictionary(dir);
    Json lesson = readJson(lessons / "2.7.json");
    lesson["vocabulary"].push_back(Json{{"thai", "ไหม"}, {"phonetic", "mái"}, {"translations", "question particle"}});
    writeJson(lessons / "2.7.json", lesson);
    Json common = readJson(sources / "entries" / "01-common.json");
    common[3].erase("romanization");
    writeJson(sources / "entries" / "01-common.json", common);
    const auto silk = [](const char* pos, const char* romanization) {
        return Json{{"word", "ไหม"}, {"pos", pos}, {"romanization", romanization},
                    {"senses", Json::array({Json{{"translation", "silk"}, {"definition", "Silk thread or cloth."}}})}};
    };

    writeJson(sources / "entries" / "03-silk.json", Json::array({silk("noun", "mǎi")}));
    const auto report = buildContent(dictionaryBuild(dir, lessons, sources));
    ASSERT_EQ(joined(report.problems), "");
    const Db db(report.dictionary->database);
    EXPECT_EQ(db.rows("SELECT part_of_speech, romanization FROM entries WHERE word = 'ไหม' ORDER BY headword_rank"),
              (Rows{{"particle", "mái"}, {"noun", "mǎi"}}));

    const std::pair<Json, const char*> refused[] = {
        {silk("noun", "mâi"), "\"mâi\" is not how the course writes ไหม (\"mái\", lesson 2.7)"},
        {silk("verb", "mǎi"), "\"mǎi\" is not how the course writes ไหม (\"mái\", lesson 2.7)"},
    };
    for (const auto& [entry, message] : refused) {
        writeJson(sources / "entries" / "03-silk.json", Json::array({entry}));
        const auto problems = joined(buildContent(dictionaryBuild(dir, lessons, sources, "refused")).problems);
        EXPECT_NE(problems.find("03-silk.json: entry 1 (ไหม, " + entry["pos"].get<std::string>() + "), romanization: " + message),
                  std::string::npos)
            << problems;
    }
}

TEST_F(BuiltDictionary, CourseWordsWithoutAnEntryAreReportedOrRequired) {
    EXPECT_EQ(dictionary().coverage.courseWords, 23u);
    EXPECT_EQ(dictionary().coverage.missing.size(), 20u);
    EXPECT_EQ(dictionary().coverage.missing.front(), "สวัสดี (lesson 1.0)");
    const auto coverage = readFile(out("dictionary-coverage.txt"));
    EXPECT_NE(coverage.find("Course words with an entry: 3 of 23\n"), std::string::npos) << coverage;
    EXPECT_NE(coverage.find("  ตลาด (lesson 2.7)\n"), std::string::npos) << coverage;
    EXPECT_EQ(coverage.find("แพง"), std::string::npos) << coverage;

    auto options = dictionaryBuild(dir, lessons, sources, "strict");
    options.requireDictionaryComplete = true;
    const auto strict = buildContent(options);
    EXPECT_EQ(strict.problems.size(), 20u);
    EXPECT_NE(joined(strict.problems).find((lessons / "2.7.json").string() + ": lesson 2.7, vocabulary word ตลาด: has no dictionary entry"),
              std::string::npos)
        << joined(strict.problems);
    EXPECT_FALSE(fs::exists(dir / "strict"));
}

TEST_F(BuiltDictionary, ToneAgreementIsReportedAndUnreadSpellingsListed) {
    const auto& tones = dictionary().tones;
    EXPECT_EQ(tones.agreement.agree, 9u);
    EXPECT_EQ(tones.agreement.disagree, 0u);
    EXPECT_EQ(tones.agreement.unparsed, 1u);
    const auto coverage = readFile(out("dictionary-coverage.txt"));
    EXPECT_NE(coverage.find("Tone check: tones agree in 9 of 9 checked pronunciations (100.0%, 1 not checked)\n"),
              std::string::npos)
        << coverage;
    EXPECT_NE(coverage.find("not checked (1):\n  เสวย sà-wə̌əi: the spelling cannot be read from \"ย\" on"),
              std::string::npos)
        << coverage;
    EXPECT_NE(dictionarySummary(dictionary(), dir / "out").find("tones agree in 9 of 9 checked pronunciations"),
              std::string::npos);
}

TEST_F(BuiltDictionary, SearchRowsMirrorTheDatabaseInRowidOrder) {
    const Db db(dictionary().database);
    const auto name = dictionary().manifest.search.name;
    const Json rows = Json::parse(readFile(out(name + ".json")));
    const auto expected = db.rows("SELECT id, word, part_of_speech, romanization, translation, prose_norm, gloss, "
                                  "headword_rank FROM entries ORDER BY rowid");
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 8u);
        Strings values;
        for (std::size_t c = 0; c < 7; ++c) values.push_back(rows[i][c].get<std::string>());
        EXPECT_TRUE(rows[i][7].is_number_integer());
        values.push_back(std::to_string(rows[i][7].get<int>()));
        EXPECT_EQ(values, expected[i]);
    }
}

TEST_F(BuiltDictionary, EachBucketHoldsTheEntriesOfItsDigit) {
    const Db db(dictionary().database);
    std::map<std::string, std::string> payloads;
    for (const auto& row : db.rows("SELECT id, payload FROM entries")) payloads[row[0]] = row[1];

    ASSERT_EQ(dictionary().manifest.details.size(), 16u);
    std::set<std::string> seen;
    for (std::size_t i = 0; i < 16; ++i) {
        const char digit = "0123456789abcdef"[i];
        const auto& name = dictionary().manifest.details[i].name;
        EXPECT_NE(name.find(std::string("ov-dictionary-details-") + digit + "-en-"), std::string::npos) << name;
        const Json bucket = Json::parse(readFile(out(name + ".json")));
        ASSERT_TRUE(bucket.is_array());
        for (const auto& entry : bucket) {
            const auto id = entry.at("id").get<std::string>();
            EXPECT_EQ(id[3], digit) << id;
            EXPECT_EQ(entry.dump(), payloads.at(id));
            seen.insert(id);
        }
    }
    EXPECT_EQ(seen.size(), payloads.size()) << "every entry is in exactly one bucket";
}

TEST_F(BuiltDictionary, MetadataDescribesWhatWasBuilt) {
    const Json metadata = Db(dictionary().database).json("SELECT payload FROM metadata");
    EXPECT_EQ(keys(metadata), (Strings{"name", "schemaVersion", "status", "locales", "license", "licenseUrl", "attribution",
                                       "coverage", "revision", "builtAt", "version", "packagedLocale"}));
    EXPECT_EQ(metadata["name"], "Orvana Dictionary");
    EXPECT_EQ(metadata["schemaVersion"], 1);
    EXPECT_EQ(metadata["status"], "incomplete") << "20 course words have no entry";
    EXPECT_EQ(metadata["locales"].dump(), R"(["en"])");
    EXPECT_EQ(metadata["license"], "CC-BY-SA-4.0");
    EXPECT_NE(metadata["attribution"].get<std::string>().find("written for Orvana"), std::string::npos);
    EXPECT_EQ(metadata["coverage"].dump(),
              R"({"entries":9,"words":8,"senses":12,"examples":4,"entriesWithAlternatePronunciations":1,)"
              R"("courseWords":23,"courseWordsWithEntries":3})");
    EXPECT_EQ(metadata["revision"], 3);
    EXPECT_EQ(metadata["builtAt"], "2026-11-02T00:00:00Z") << "from edition.json, not the clock";
    EXPECT_TRUE(std::regex_match(metadata["version"].get<std::string>(), std::regex("3-[0-9a-f]{12}")));
    EXPECT_EQ(metadata["packagedLocale"], "en");
}

TEST_F(BuiltDictionary, ManifestListsTheSearchRowsAndBucketsAsEmbedded) {
    const auto manifest = readFile(dir / "generated-out" / "contentManifest.ts");
    const auto& version = dictionary().manifest.version;
    EXPECT_TRUE(std::regex_match(version, std::regex("[0-9a-f]{16}"))) << version;
    EXPECT_NE(manifest.find("fingerprint: \"" + report.version + "-" + version + "\""), std::string::npos);
    EXPECT_NE(manifest.find("  dictionary: {},\n"), std::string::npos) << "the full database is not shipped";

    std::vector<DictionaryAsset> assets{dictionary().manifest.search};
    assets.insert(assets.end(), dictionary().manifest.details.begin(), dictionary().manifest.details.end());
    for (const auto& asset : assets) {
        const auto bytes = readFile(out(asset.name + ".json"));
        EXPECT_NE(asset.name.find("-en-" + version), std::string::npos) << asset.name;
        const auto at = manifest.find("\"name\": \"" + asset.name + "\"");
        ASSERT_NE(at, std::string::npos) << asset.name;
        const auto record = manifest.substr(at, manifest.find('}', at) - at);
        EXPECT_NE(record.find("\"version\": \"" + version + "\""), std::string::npos) << record;
        EXPECT_NE(record.find("\"locale\": \"en\""), std::string::npos) << record;
        EXPECT_NE(record.find("\"embedded\": true"), std::string::npos) << record;
        EXPECT_NE(record.find("\"url\": \"/assets/dictionaries/" + asset.name + ".json\""), std::string::npos) << record;
        EXPECT_NE(record.find("\"bytes\": " + std::to_string(bytes.size()) + ","), std::string::npos) << record;
        EXPECT_NE(record.find("\"sha256\": \"" + sha256Of(bytes) + "\""), std::string::npos) << record;
    }
    EXPECT_NE(manifest.find("\"format\": \"dictionary-search-json\""), std::string::npos);
    EXPECT_NE(manifest.find("dictionaryDetails: {\n    \"en\": {\n      \"0\": {"), std::string::npos);
}

TEST_F(BuiltDictionary, SameSourcesGiveByteIdenticalFiles) {
    // Entries moved between files and reordered: only the order of a headword's entries counts.
    Json all = Json::array();
    for (const char* file : {"02-more.json", "01-common.json"}) {
        for (const auto& entry : readJson(sources / "entries" / file)) all.push_back(entry);
        fs::remove(sources / "entries" / file);
    }
    std::swap(all[0], all[7]);  // the verb ถูก goes back behind the adjective
    writeJson(sources / "entries" / "all.json", all);

    const auto again = buildContent(dictionaryBuild(dir, lessons, sources, "again"));
    ASSERT_EQ(joined(again.problems), "");
    ASSERT_EQ(again.dictionary->manifest.version, dictionary().manifest.version);
    std::size_t compared = 0;
    for (const auto& entry : fs::directory_iterator(dir / "out")) {
        const auto name = entry.path().filename().string();
        if (!name.starts_with("ov-dictionary-")) continue;
        EXPECT_EQ(readFile(dir / "again" / name), readFile(entry.path())) << name;
        ++compared;
    }
    EXPECT_EQ(compared, 18u);
    EXPECT_EQ(readFile(dir / "generated-again" / "contentManifest.ts"), readFile(dir / "generated-out" / "contentManifest.ts"));
}

TEST_F(BuiltDictionary, AChangedEntryGetsANewVersionAndTheOldFilesGo) {
    Json entries = readJson(sources / "entries" / "01-common.json");
    entries[0]["senses"][0]["definition"] = "Rice, the grain.";
    writeJson(sources / "entries" / "01-common.json", entries);
    const auto changed = buildContent(dictionaryBuild(dir, lessons, sources));
    ASSERT_EQ(joined(changed.problems), "");
    EXPECT_NE(changed.dictionary->manifest.version, dictionary().manifest.version);
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(dir / "out")) {
        const auto name = entry.path().filename().string();
        if (!name.starts_with("ov-dictionary-")) continue;
        EXPECT_NE(name.find(changed.dictionary->manifest.version), std::string::npos) << name;
        ++files;
    }
    EXPECT_EQ(files, 18u);
}

TEST(DictionaryBuild, AnEmptyDictionaryStillBuilds) {
    TempDir dir;
    const auto lessons = copyGoodCourse(dir);
    fs::create_directories(dir / "dictionary");
    fs::copy_file(kGoodDictionary / "edition.json", dir / "dictionary" / "edition.json");
    const auto report = buildContent(dictionaryBuild(dir, lessons, dir / "dictionary"));
    ASSERT_EQ(joined(report.problems), "");
    EXPECT_EQ(Db(report.dictionary->database).value("SELECT count(*) FROM entries"), "0");
    EXPECT_EQ(readFile(dir / "out" / (report.dictionary->manifest.search.name + ".json")), "[]");
    for (const auto& bucket : report.dictionary->manifest.details) EXPECT_EQ(readFile(dir / "out" / (bucket.name + ".json")), "[]");
}

// Each broken source names its file, entry and field, and nothing is written.
TEST(DictionaryBuild, RejectsEachBrokenRule) {
    struct Case {
        const char* rule;
        const char* file;  // under entries/, or "edition.json"
        std::function<void(Json&)> change;
        const char* message;
    };
    const std::vector<Case> cases{
        {"bad romanization", "01-common.json", [](Json& e) { e[0]["romanization"] = "khaaw"; },
         "01-common.json: entry 1 (ข้าว, noun), romanization: syllable \"khaaw\" ends with \"w\""},
        {"romanization not NFC", "01-common.json", [](Json& e) { e[0]["romanization"] = "kha\u0302ao"; },
         "entry 1 (ข้าว, noun), romanization: is not in Unicode NFC"},
        {"duplicate word and pos", "02-more.json", [](Json& e) { e[1]["word"] = "ข้าว"; },
         "02-more.json: entry 2 (ข้าว, noun): repeats the word and part of speech of "},
        {"empty translation", "01-common.json", [](Json& e) { e[2]["senses"][1]["translation"] = ""; },
         "entry 3 (ถูก, adjective), senses[1].translation: is empty"},
        {"empty definition", "02-more.json", [](Json& e) { e[2]["senses"][0]["definition"] = ""; },
         "entry 3 (เสวย, verb), senses[0].definition: is empty"},
        {"no senses", "02-more.json", [](Json& e) { e[0]["senses"] = Json::array(); },
         "entry 1 (ถูก, verb), senses: must be an array of at least one sense"},
        {"tone against the spelling", "01-common.json", [](Json& e) { e[0]["romanization"] = "khàao"; },
         "01-common.json: entry 1 (ข้าว, noun), romanization \"khàao\": \"ข้าว\" is falling by its spelling but written low "
         "(\"khàao\")"},
        {"tone of a second pronunciation", "01-common.json", [](Json& e) { e[3]["romanization"][1] = "mâi"; },
         "entry 4 (ไหม, particle), romanization \"mâi\": \"ไหม\" is rising by its spelling but written falling"},
        {"course romanization mismatch", "01-common.json", [](Json& e) { e[1]["romanization"] = "phɛ̌ɛŋ"; },
         "entry 2 (แพง, adjective), romanization: \"phɛ̌ɛŋ\" is not how the course writes แพง (\"phɛɛŋ\", lesson 2.7)"},
        {"no romanization for a word the course lacks", "01-common.json", [](Json& e) { e[0].erase("romanization"); },
         "entry 1 (ข้าว, noun), romanization: is missing"},
        {"unknown key", "01-common.json", [](Json& e) { e[3]["note"] = "x"; },
         "entry 4 (ไหม, particle): has an unknown key \"note\""},
        {"unknown sense key", "01-common.json", [](Json& e) { e[0]["senses"][0]["gloss"] = "rice"; },
         "entry 1 (ข้าว, noun), senses[0]: has an unknown key \"gloss\""},
        {"unknown part of speech", "02-more.json", [](Json& e) { e[3]["pos"] = "nouns"; },
         "entry 4 (ราคา, nouns), pos: is \"nouns\", not one of noun, verb"},
        {"unknown tag", "02-more.json", [](Json& e) { e[1]["senses"][0]["tags"] = Json::array({"archaic"}); },
         "entry 2 (ตีน, noun), senses[0].tags: has \"archaic\", not one of colloquial"},
        {"Thai field without Thai", "01-common.json", [](Json& e) { e[0]["classifiers"][0] = "plate"; },
         "entry 1 (ข้าว, noun), classifiers[0]: \"plate\" holds no Thai script"},
        {"untranslated example", "01-common.json", [](Json& e) { e[0]["senses"][0]["examples"][0].erase("translation"); },
         "entry 1 (ข้าว, noun), senses[0].examples[0].translation: is missing"},
        {"headword with outer space", "02-more.json", [](Json& e) { e[2]["word"] = "เสวย "; },
         "entry 3 (เสวย , verb), word: has a leading or trailing space"},
        {"edition date", "edition.json", [](Json& e) { e["date"] = "2026-02-30"; },
         "edition.json, date: \"2026-02-30\" is not a calendar date"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        TempDir dir;
        const auto lessons = copyGoodCourse(dir);
        const auto sources = copyGoodDictionary(dir);
        const auto path = std::string(c.file) == "edition.json" ? sources / c.file : sources / "entries" / c.file;
        Json json = readJson(path);
        c.change(json);
        writeJson(path, json);
        const auto report = buildContent(dictionaryBuild(dir, lessons, sources));
        EXPECT_NE(joined(report.problems).find(c.message), std::string::npos) << joined(report.problems);
        EXPECT_FALSE(fs::exists(dir / "out")) << "a broken dictionary writes nothing";
    }
}

TEST(DictionaryBuild, RejectsFilesThatAreNotEntryLists) {
    TempDir dir;
    const auto lessons = copyGoodCourse(dir);
    const auto sources = copyGoodDictionary(dir);
    std::ofstream(sources / "entries" / "03-broken.json") << "[{\"word\": ";
    std::ofstream(sources / "entries" / "04-object.json") << "{}";
    fs::remove(sources / "edition.json");
    const auto problems = joined(buildContent(dictionaryBuild(dir, lessons, sources)).problems);
    EXPECT_NE(problems.find("03-broken.json: not valid JSON"), std::string::npos) << problems;
    EXPECT_NE(problems.find("04-object.json: must be a JSON array of entries"), std::string::npos) << problems;
    EXPECT_NE(problems.find("edition.json: is missing"), std::string::npos) << problems;
}

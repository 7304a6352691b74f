#include "database_reader.hpp"
#include "dictionary_fixture.hpp"
#include "dictionary_search.hpp"

#include <gtest/gtest.h>

using namespace orvana::content;
using namespace orvana::content::testing;

namespace {

// The headwords a query finds in the built database, best first.
std::vector<std::string> search(const Db& db, const std::string& query) {
    const auto statement = searchStatement(query);
    if (!statement) return {};
    std::vector<std::string> words;
    for (const auto& row : db.rows(statement->sql, statement->values)) words.push_back(row[1] + " " + row[2]);
    return words;
}

std::vector<std::string> top(const std::vector<std::string>& hits, std::size_t n) {
    return {hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(std::min(n, hits.size()))};
}

}  // namespace

TEST_F(BuiltDictionary, QueriesFindTheirEntryInTheTopThree) {
    const Db db(dictionary().database);
    const std::pair<const char*, const char*> cases[] = {
        {"ข้าว", "ข้าว noun"},       // Thai headword
        {"ข้า", "ข้าว noun"},        // Thai prefix, through the trigram index
        {"ข้", "ข้าว noun"},         // two letters, through LIKE
        {"khâao", "ข้าว noun"},      // romanization with tones
        {"khaao", "ข้าว noun"},      // and without
        {"KHAAO", "ข้าว noun"},
        {"kh aao", "ข้าว noun"},     // spaces inside a romanization match its compact form
        {"rice", "ข้าว noun"},       // an English meaning
        {"staple", "ข้าว noun"},     // a word of the definition
        {"cooked ric", "ข้าว noun"}, // words of a definition as prefixes
        {"sà-wə̌əi", "เสวย verb"},
        {"sawəəi", "เสวย verb"},
        {"expensive", "แพง adjective"},
        {"phɛɛŋ", "แพง adjective"},
        {"mai", "ไหม particle"},
    };
    for (const auto& [query, expected] : cases) {
        const auto hits = top(search(db, query), 3);
        EXPECT_NE(std::find(hits.begin(), hits.end(), expected), hits.end()) << query;
    }
}

TEST_F(BuiltDictionary, ExactHeadwordsComeFirstThenFirstTranslations) {
    const Db db(dictionary().database);
    EXPECT_EQ(search(db, "ข้าว"), (std::vector<std::string>{"ข้าว noun", "ข้าวผัด noun"}));
    EXPECT_EQ(search(db, "khâao"), (std::vector<std::string>{"ข้าว noun", "ข้าวผัด noun"}));
    // Both mention rice; only ข้าว's first line begins with it.
    EXPECT_EQ(search(db, "rice"), (std::vector<std::string>{"ข้าว noun", "ข้าวผัด noun"}));
    EXPECT_EQ(search(db, "fried"), (std::vector<std::string>{"ข้าวผัด noun"}));
}

TEST_F(BuiltDictionary, QueryTextIsNeverSyntax) {
    const Db db(dictionary().database);
    EXPECT_FALSE(searchStatement(" - ... ").has_value()) << "spaces and punctuation alone search nothing";
    EXPECT_FALSE(searchStatement("   ").has_value());
    for (const char* query : {"\"", "ri\"ce", "rice OR", "NEAR(a b)", "*", "'; DROP TABLE entries; --"}) {
        EXPECT_NO_THROW(search(db, query)) << query;
    }
    EXPECT_TRUE(search(db, "%").empty()) << "a LIKE wildcard is matched literally";
    EXPECT_TRUE(search(db, "_").empty());
    EXPECT_EQ(search(db, "ri\"ce"), std::vector<std::string>{}) << "a quote inside a phrase is a literal quote";
}

// The page builds its statements (vocabulary/dictionary/searchStatement.ts) against the same
// table, so the native floor of the benchmark runs exactly what the page runs.
TEST(SearchStatement, AgreesWithThePagesStatement) {
    const Json table = readJson(ORVANA_SEARCH_STATEMENT_CASES);
    ASSERT_FALSE(table.at("cases").empty());
    for (const auto& c : table.at("cases")) {
        const auto statement = searchStatement(c.at("query").get<std::string>());
        if (c.at("statement").is_null()) {
            EXPECT_FALSE(statement.has_value()) << c.at("query").dump();
            continue;
        }
        ASSERT_TRUE(statement.has_value()) << c.at("query").dump();
        EXPECT_EQ(statement->sql, c.at("statement").at("sql").get<std::string>()) << c.at("query").dump();
        EXPECT_EQ(statement->values, c.at("statement").at("values").get<std::vector<std::string>>()) << c.at("query").dump();
    }
}

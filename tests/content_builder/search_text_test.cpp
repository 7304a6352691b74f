#include "builder_fixture.hpp"
#include "search_text.hpp"

#include <gtest/gtest.h>

using namespace orvana::content;
using namespace orvana::content::testing;

// The page's normalisation (content/searchText.ts) is tested against the same table, so stored
// columns and typed queries agree.
TEST(SearchText, AgreesWithThePagesNormalisation) {
    const Json cases = readJson(ORVANA_SEARCH_TEXT_CASES);
    ASSERT_FALSE(cases.at("normalize").empty());
    for (const auto& c : cases.at("normalize")) {
        EXPECT_EQ(normalizeSearchText(c[0].get<std::string>()), c[1].get<std::string>()) << c[0].dump();
    }
    ASSERT_FALSE(cases.at("compact").empty());
    for (const auto& c : cases.at("compact")) {
        EXPECT_EQ(compactSearchText(c[0].get<std::string>()), c[1].get<std::string>()) << c[0].dump();
    }
}

TEST(SearchText, SplitsAtRunsOfWhiteSpace) {
    EXPECT_EQ(spaceSeparatedPieces("cooked  rice\u3000bowl"), (std::vector<std::string>{"cooked", "rice", "bowl"}));
    EXPECT_EQ(spaceSeparatedPieces("rice"), (std::vector<std::string>{"rice"}));
    EXPECT_TRUE(spaceSeparatedPieces("").empty());
}

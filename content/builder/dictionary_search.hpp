#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvana::content {

// One search statement of the dictionary, as the page runs it for one raw query: candidates from
// the headword index (or LIKE scans for one- or two-letter queries) and from the definitions,
// exact and prefix headwords first, at most 250 rows.
struct SearchStatement {
    std::string sql;
    std::vector<std::string> values;  // bound to the "?" in order
};

// None when the query is only spaces and punctuation.
std::optional<SearchStatement> searchStatement(std::string_view query);

}  // namespace orvana::content

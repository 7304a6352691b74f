#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvana::content {

// The dictionary's search normalisation, identical to content/searchText.ts: the page normalises
// queries and search rows with that module, so every column built here must agree with it.

// NFKD, combining marks U+0300–U+036F removed, lower case, white space trimmed.
std::string normalizeSearchText(std::string_view text);

// The pieces of normalised text between runs of white space.
std::vector<std::string> spaceSeparatedPieces(std::string_view normalized);

// Removes every run of white space and separator punctuation.
std::string compactSearchText(std::string_view normalized);

}  // namespace orvana::content

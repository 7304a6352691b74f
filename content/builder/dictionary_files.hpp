#pragma once

#include "dictionary_rows.hpp"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace orvana::content {

// The full dictionary database: the entries with payloads, their headword index, the two
// full-text indexes and the dataset description. The same rows always give the same bytes.
void writeDictionaryDatabase(const std::filesystem::path& path, const std::vector<DictionaryRow>& rows,
                             const Json& metadata);

// The search-rows file: per entry id, word, part of speech, romanization, translation, prose,
// gloss and headword rank, in row order.
std::string searchRowsJson(const std::vector<DictionaryRow>& rows);

// The sixteen detail buckets, by hexadecimal digit: the payloads of the entries whose id has that
// digit as its fourth character.
std::array<std::string, 16> detailBucketsJson(const std::vector<DictionaryRow>& rows);

}  // namespace orvana::content

#pragma once

#include "dictionary_source.hpp"
#include "lesson_text.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace orvana::content {

// One entry as every dictionary file stores it.
struct DictionaryRow {
    std::string id;
    std::string word;
    std::string partOfSpeech;
    std::string romanization;  // every pronunciation, joined with " / "
    std::string translation;   // the senses' translations without repeats, joined with "; "
    Json payload;              // the entry record
    std::string wordNorm;
    std::string romanNorm;
    std::string compactNorm;
    std::string proseNorm;
    std::string gloss;  // short glosses, one a line
    int headwordRank;
};

// The detail bucket keys: an entry's bucket is the digit right after "th-" in its id.
inline constexpr std::string_view kShardDigits = "0123456789abcdef";

// "th-" and 20 hexadecimal digits of a digest of the headword and part of speech, so an entry
// keeps its id whatever else changes.
std::string entryId(std::string_view word, std::string_view partOfSpeech);

// The tones of a checked romanization's syllables, read from their accents: "sà-wàt-dii" gives
// "low-low-mid".
std::string syllableTones(std::string_view romanization);

// The rows of checked entries (given in source order, every romanization filled in), by id.
std::vector<DictionaryRow> dictionaryRows(const std::vector<SourceEntry>& entries);

}  // namespace orvana::content

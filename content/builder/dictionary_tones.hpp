#pragma once

#include "dictionary_source.hpp"
#include "thai_tones.hpp"

#include <string>
#include <vector>

namespace orvana::content {

struct DictionaryTones {
    ToneAgreement agreement;             // counted per pronunciation of an entry
    std::vector<std::string> unparsed;   // "คน khon: why the spelling was not read", source order
};

// Checks every pronunciation of every entry against the tones its headword's spelling gives,
// with the course's policy: a disagreement is a problem only where the spelling reads one way
// and the word is not a known exception; a spelling that does not read is listed, not failed.
DictionaryTones checkDictionaryTones(const std::vector<SourceEntry>& entries, std::vector<std::string>& problems);

}  // namespace orvana::content

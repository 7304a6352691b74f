#pragma once

#include "lesson_text.hpp"

#include <cstddef>
#include <string_view>

namespace orvana::content {

// The stored lesson document of one locale, keys in the stored order, from a checked source.
// Adds to `fallbacks` each learner-language text that had to use English.
Json renderPayload(const Json& source, std::string_view locale, std::size_t& fallbacks);

// The counts the course overview needs before the worksheet is loaded.
Json contentSummary(const Json& payload);

// The lighter document for the course overview: the payload without worksheet or listening block.
Json renderCatalog(const Json& payload);

}  // namespace orvana::content

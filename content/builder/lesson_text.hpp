#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace orvana::content {

using Json = nlohmann::ordered_json;

// A learner-language value is either a plain string, the same in every locale, or a map from
// locale to text with English required.
struct ResolvedText {
    std::string text;
    bool fellBack;  // the map has no text for the locale, so English stands in
};

// Assumes a checked value.
ResolvedText resolveText(const Json& value, std::string_view locale);

}  // namespace orvana::content

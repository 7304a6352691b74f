#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvana {

// Decodes UTF-8 into code points, turning each invalid sequence into U+FFFD.
std::vector<char32_t> decodeUtf8Lossy(std::string_view bytes);
std::string encodeUtf8(const std::vector<char32_t>& codePoints);

inline std::string utf8Lossy(std::string_view bytes) { return encodeUtf8(decodeUtf8Lossy(bytes)); }

// Percent-decodes as UTF-8; a malformed escape stays as written and invalid UTF-8 becomes U+FFFD.
std::string percentDecode(std::string_view text);

}  // namespace orvana

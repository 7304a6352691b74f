#pragma once

#include <string_view>

namespace orvana {

// Binary files are typed by their leading bytes, text files and SVG by their extension.
std::string_view contentTypeFor(std::string_view key, std::string_view leadingBytes);

}  // namespace orvana

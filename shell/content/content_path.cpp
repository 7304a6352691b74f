#include "content_path.hpp"

#include "utf8.hpp"

#include <array>

namespace orvana {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string percentDecode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = hexValue(text[i + 1]);
            const int lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                bytes += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        bytes += text[i];
    }
    return utf8Lossy(bytes);
}

std::string resolveContentKey(std::string_view requestPath, const std::function<bool(std::string_view)>& hasKey) {
    std::string_view path = requestPath.substr(0, requestPath.find_first_of("?#"));
    if (path.ends_with('/')) path.remove_suffix(1);
    std::string decoded = percentDecode(path);
    if (decoded.starts_with('/')) decoded.erase(0, 1);
    if (decoded.empty()) decoded = "index.html";

    const std::array<std::string, 3> candidates{"/" + decoded, "/" + decoded + ".html", "/" + decoded + "/index.html"};
    for (const auto& key : candidates) {
        if (hasKey(key)) return key;
    }
    return "/index.html";
}

}  // namespace orvana

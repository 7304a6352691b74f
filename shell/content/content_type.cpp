#include "content_type.hpp"

#include <array>
#include <utility>

namespace orvana {

namespace {

std::string_view extensionOf(std::string_view key) {
    const auto slash = key.find_last_of('/');
    const auto dot = key.find_last_of('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    return key.substr(dot);
}

std::string_view bySignature(std::string_view b) {
    using namespace std::string_view_literals;
    if (b.starts_with("\0asm"sv)) return "application/wasm";
    if (b.starts_with("wOF2") || b.starts_with("wOFF")) return "application/font-woff";
    if (b.starts_with("\x00\x01\x00\x00"sv) || b.starts_with("true") || b.starts_with("OTTO")) return "application/font-sfnt";
    if (b.size() >= 12 && b.starts_with("RIFF") && b.substr(8, 4) == "WEBP") return "image/webp";
    if (b.starts_with("\xFF\xD8\xFF"sv)) return "image/jpeg";
    if (b.starts_with("\x89PNG\r\n\x1A\n"sv)) return "image/png";
    if (b.starts_with("GIF8")) return "image/gif";
    if (b.size() >= 8 && b.substr(4, 4) == "ftyp") return "video/mp4";
    if (b.starts_with("SQLite format 3\0"sv)) return "application/vnd.sqlite3";
    return {};
}

}  // namespace

std::string_view contentTypeFor(std::string_view key, std::string_view leadingBytes) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kText{{
        {".html", "text/html"},
        {".js", "text/javascript"},
        {".mjs", "text/javascript"},
        {".css", "text/css"},
        {".json", "application/json"},
        {".txt", "text/plain"},
        {".svg", "image/svg+xml"},
        {".webmanifest", "application/manifest+json"},
        {".map", "application/json"},
    }};
    const std::string_view extension = extensionOf(key);
    for (const auto& [ext, type] : kText) {
        if (ext == extension) return type;
    }
    if (auto type = bySignature(leadingBytes); !type.empty()) return type;
    return "application/octet-stream";
}

}  // namespace orvana

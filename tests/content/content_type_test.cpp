#include "content_type.hpp"

#include <gtest/gtest.h>

using orvana::contentTypeFor;
using namespace std::string_view_literals;

TEST(ContentType, TextByExtensionBinaryBySignature) {
    struct Case {
        std::string_view key;
        std::string_view head;
        std::string_view type;
    };
    const Case cases[] = {
        {"/index.html", "<!doctype html>", "text/html"},
        {"/assets/app-1.js", "import", "text/javascript"},
        {"/fonts.css", "@font-face", "text/css"},
        {"/content/licence.json", "{", "application/json"},
        {"/robots.txt", "User-agent", "text/plain"},
        {"/images/logo.svg", "<svg", "image/svg+xml"},
        {"/assets/sqlite3.wasm", "\0asm\1\0\0\0"sv, "application/wasm"},
        {"/fonts/a.woff2", "wOF2\0\1\0\0"sv, "application/font-woff"},
        {"/fonts/a.ttf", "\0\1\0\0\0\x10"sv, "application/font-sfnt"},
        {"/images/a.webp", "RIFF\x10\0\0\0WEBPVP8 "sv, "image/webp"},
        {"/images/a.jpg", "\xFF\xD8\xFF\xE0"sv, "image/jpeg"},
        {"/images/a.png", "\x89PNG\r\n\x1A\n"sv, "image/png"},
        {"/demovideo.mp4", "\0\0\0\x20" "ftypisom"sv, "video/mp4"},
        {"/assets/databases/x.db", "SQLite format 3\0"sv, "application/vnd.sqlite3"},
        {"/images/misnamed.png", "\xFF\xD8\xFF\xE0"sv, "image/jpeg"},  // the bytes win for binaries
        {"/unknown.bin", "\1\2\3"sv, "application/octet-stream"},
    };
    for (const auto& c : cases) EXPECT_EQ(contentTypeFor(c.key, c.head), c.type) << c.key;
}

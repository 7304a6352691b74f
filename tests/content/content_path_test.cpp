#include "content_path.hpp"

#include <gtest/gtest.h>

#include <set>

using orvana::percentDecode;
using orvana::resolveContentKey;

TEST(ContentPath, ResolvesRequestsToKeys) {
    const std::set<std::string, std::less<>> keys{"/index.html", "/fonts.css", "/desktop-sign-in.html", "/docs/index.html",
                                                  "/images/a b.png", "/assets/app.js", "/ก.txt"};
    auto has = [&](std::string_view k) { return keys.contains(k); };
    struct Case {
        const char* path;
        const char* key;
    };
    const Case cases[] = {
        {"/", "/index.html"},
        {"", "/index.html"},
        {"/index.html", "/index.html"},
        {"/fonts.css?v=2", "/fonts.css"},
        {"/fonts.css?v=2026-07-23", "/fonts.css"},
        {"/fonts.css/", "/fonts.css"},
        {"/images/a%20b.png", "/images/a b.png"},
        {"/desktop-sign-in", "/desktop-sign-in.html"},
        {"/docs", "/docs/index.html"},
        {"/docs/", "/docs/index.html"},
        {"/onboarding", "/index.html"},
        {"/lessons/1.3/test?tab=x", "/index.html"},
        {"/%E0%B8%81.txt", "/ก.txt"},
        {"/assets/app.js#x", "/assets/app.js"},
        {"/missing.js", "/index.html"},
    };
    for (const auto& c : cases) EXPECT_EQ(resolveContentKey(c.path, has), c.key) << c.path;
}

TEST(ContentPath, PercentDecoding) {
    EXPECT_EQ(percentDecode("a%20b"), "a b");
    EXPECT_EQ(percentDecode("%zz%2"), "%zz%2");  // malformed escapes stay as written
    EXPECT_EQ(percentDecode("%FF"), "\xEF\xBF\xBD");
    EXPECT_EQ(percentDecode("%e0%b8%81"), "\xE0\xB8\x81");
}

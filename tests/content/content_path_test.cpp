#include "content_path.hpp"

#include <gtest/gtest.h>

#include <set>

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

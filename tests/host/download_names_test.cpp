#include "download_names.hpp"

#include <gtest/gtest.h>

#include <set>

using orvana::uniqueDownloadPath;

TEST(DownloadNames, NeverOverwritesAndStaysInTheFolder) {
    std::set<std::string> existing{"/d/orvana-data.json", "/d/orvana-data (1).json", "/d/notes"};
    auto exists = [&](const std::filesystem::path& p) { return existing.contains(p.string()); };
    struct Case {
        const char* suggested;
        const char* expected;
    };
    const Case cases[] = {
        {"share.png", "/d/share.png"},
        {"orvana-data.json", "/d/orvana-data (2).json"},
        {"notes", "/d/notes (1)"},
        {"../../etc/passwd", "/d/passwd"},
        {"a\\b\\c.txt", "/d/c.txt"},
        {"", "/d/download"},
        {"..", "/d/download"},
        {".bashrc", "/d/.bashrc"},
    };
    for (const auto& c : cases) EXPECT_EQ(uniqueDownloadPath("/d", c.suggested, exists).string(), c.expected) << c.suggested;
}

#include "utf8.hpp"

#include <gtest/gtest.h>

using orvana::percentDecode;
using orvana::utf8Lossy;

TEST(Utf8Lossy, KeepsValidTextAndReplacesInvalidBytes) {
    EXPECT_EQ(utf8Lossy("GET /callback?state=\xE0\xB8\x81"), "GET /callback?state=\xE0\xB8\x81");  // Thai ko kai
    EXPECT_EQ(utf8Lossy("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(utf8Lossy("\xE0\xB8"), "\xEF\xBF\xBD");           // truncated sequence
    EXPECT_EQ(utf8Lossy("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // overlong form
    EXPECT_EQ(utf8Lossy("\xED\xA0\x80"), "\xEF\xBF\xBD");       // surrogate
    EXPECT_EQ(utf8Lossy("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
}

TEST(PercentDecode, EscapesAsUtf8) {
    EXPECT_EQ(percentDecode("a%20b"), "a b");
    EXPECT_EQ(percentDecode("%zz%2"), "%zz%2");  // malformed escapes stay as written
    EXPECT_EQ(percentDecode("%FF"), "\xEF\xBF\xBD");
    EXPECT_EQ(percentDecode("%e0%b8%81"), "\xE0\xB8\x81");
}

#include "external_scope.hpp"

#include <gtest/gtest.h>

using orvana::ExternalScope;

TEST(ExternalScope, SignInPrefixAndExactAddresses) {
    const ExternalScope scope("https://app.example/desktop-sign-in.html",
                              {"https://app.example/privacy", "https://app.example/terms", ""});
    EXPECT_TRUE(scope.allows("https://app.example/desktop-sign-in.html"));
    EXPECT_TRUE(scope.allows("https://app.example/desktop-sign-in.html?provider=google&state=x&port=4000&lang=en"));
    EXPECT_TRUE(scope.allows("https://app.example/privacy"));
    EXPECT_FALSE(scope.allows("https://app.example/privacy?x=1"));  // exact, not a prefix
    EXPECT_FALSE(scope.allows("https://app.example/"));
    EXPECT_FALSE(scope.allows("https://evil.example/desktop-sign-in.html"));
    EXPECT_FALSE(scope.allows(""));
}

TEST(ExternalScope, UnconfiguredBuildOpensNothing) {
    // An empty sign-in address must not turn into a pattern that matches everything.
    const ExternalScope scope("", {"", "", ""});
    for (const char* address : {"https://example.com", "http://127.0.0.1:1234/", "file:///etc/passwd", "", "*"}) {
        EXPECT_FALSE(scope.allows(address)) << address;
    }
}

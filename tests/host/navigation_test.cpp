#include "navigation.hpp"

#include <gtest/gtest.h>

using orvana::NavigationVerdict;
using orvana::navigationVerdict;

TEST(Navigation, OnlyOurPagesAreShownAndOnlyOurBlobsSaved) {
    struct Case {
        const char* uri;
        NavigationVerdict verdict;
    };
    const Case cases[] = {
        {"orvana://localhost/index.html", NavigationVerdict::Follow},
        {"orvana://localhost", NavigationVerdict::Follow},
        {"blob:orvana://localhost/6f1e2d3c-4b5a", NavigationVerdict::Download},
        {"about:blank", NavigationVerdict::Refuse},
        {"about:srcdoc", NavigationVerdict::Refuse},
        {"data:text/html,<p>hi", NavigationVerdict::Refuse},
        {"javascript:alert(1)", NavigationVerdict::Refuse},
        {"https://example.com/", NavigationVerdict::Refuse},
        {"orvana://localhost.evil.example/", NavigationVerdict::Refuse},
        {"orvana://localhost:8080/", NavigationVerdict::Refuse},
        {"blob:https://example.com/6f1e", NavigationVerdict::Refuse},
        {"blob:orvana://localhost.evil/6f1e", NavigationVerdict::Refuse},
        {"", NavigationVerdict::Refuse},
    };
    for (const auto& c : cases) EXPECT_EQ(navigationVerdict(c.uri), c.verdict) << c.uri;
}

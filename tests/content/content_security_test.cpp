#include "content_security.hpp"

#include <gtest/gtest.h>

using orvana::addressOrigin;
using orvana::contentSecurityPolicy;
using orvana::inlineScriptHashes;
using orvana::PageSources;

TEST(ContentSecurity, HashesExactlyTheInlineScripts) {
    const std::string page = "<html><head><script>alert(1)</script>"
                             "<SCRIPT type=\"module\" crossorigin src=\"/assets/index.js\"></SCRIPT>"
                             "<script>\nwindow.x = 1;\n</script><script></script></head></html>";
    EXPECT_EQ(inlineScriptHashes(page), (std::vector<std::string>{"sha256-bhHHL3z2vDgxUt0W3dWQOrprscmda2Y5pLsLg4GF+pI=",
                                                                  "sha256-XbrNjgMfhK3sqAYNL1Ag3jZvINazTygCyqNe7fLLnDY=",
                                                                  "sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU="}));
    EXPECT_TRUE(inlineScriptHashes("<p>no scripts</p><script>unterminated").empty());
}

TEST(ContentSecurity, PolicyNamesOurOriginLoopbackAndTheConfiguredServices) {
    EXPECT_EQ(contentSecurityPolicy("<script>alert(1)</script>", {}),
              "script-src 'self' 'sha256-bhHHL3z2vDgxUt0W3dWQOrprscmda2Y5pLsLg4GF+pI='; object-src 'none'; "
              "connect-src 'self' http://127.0.0.1:* http://localhost:*; img-src 'self' blob: data:");
    const PageSources cloud{{"https://app.example", "", "https://*.googleapis.com"}, {"https://firebasestorage.googleapis.com"}};
    EXPECT_EQ(contentSecurityPolicy("", cloud),
              "script-src 'self'; object-src 'none'; connect-src 'self' http://127.0.0.1:* http://localhost:* "
              "https://app.example https://*.googleapis.com; img-src 'self' blob: data: https://firebasestorage.googleapis.com");
}

TEST(ContentSecurity, OriginsOfConfiguredAddresses) {
    EXPECT_EQ(addressOrigin("https://app.example/content/dictionaries/?x=1"), "https://app.example");
    EXPECT_EQ(addressOrigin("http://127.0.0.1:8080/v1"), "http://127.0.0.1:8080");
    EXPECT_EQ(addressOrigin("https://"), "");
    EXPECT_EQ(addressOrigin("ftp://files.example/"), "");
    EXPECT_EQ(addressOrigin(""), "");
}

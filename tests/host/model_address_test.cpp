#include "model_address.hpp"

#include <gtest/gtest.h>

using orvana::isUnderModelBase;
using orvana::modelBaseProblem;

TEST(ModelAddress, OnlyAddressesUnderTheBasePass) {
    const char* base = "http://127.0.0.1:8080/v1";
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/v1/chat/completions", true},
        {"http://127.0.0.1:8080/v1", true},
        {"http://127.0.0.1:8080/v1/", true},
        {"http://127.0.0.1:8080/v1/models?limit=5", true},
        {"HTTP://127.0.0.1:8080/v1/chat/completions", true},
        {"http://127.0.0.1:8080/%76%31/audio/speech", true},
        {"http://127.0.0.1:8080.evil.example/v1/chat/completions", false},
        {"http://127.0.0.1:8080@evil.example/v1/chat/completions", false},
        {"http://user:secret@127.0.0.1:8080/v1/chat/completions", false},
        {"http://127.0.0.1:8081/v1/chat/completions", false},
        {"https://127.0.0.1:8080/v1/chat/completions", false},
        {"http://localhost:8080/v1/chat/completions", false},
        {"http://127.0.0.1:8080/v1x/chat", false},
        {"http://127.0.0.1:8080/v2/chat", false},
        {"http://127.0.0.1:8080/", false},
        {"http://127.0.0.1:8080/v1/../admin", false},
        {"http://127.0.0.1:8080/v1/%2e%2e/admin", false},
        {"http://127.0.0.1:8080/v1/a%2Fb", false},
        {"http://127.0.0.1:8080/v1/%zz", false},
        {"/v1/chat/completions", false},
        {"file:///v1/chat", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isUnderModelBase(c.url, base), c.allowed) << c.url;

    EXPECT_TRUE(isUnderModelBase("https://api.example.com:443/v1/models", "https://API.example.com/v1/"));
    EXPECT_TRUE(isUnderModelBase("http://127.0.0.1:11434/api/x", "http://127.0.0.1:11434"));
    EXPECT_FALSE(isUnderModelBase("http://127.0.0.1:8080/v1/models", "http://127.0.0.1:8080/v1?x=1"));
}

TEST(ModelAddress, BaseMustBeAPlainHttpAddress) {
    for (const char* good : {"http://127.0.0.1:8080/v1", "https://api.example.com/v1/", "http://[::1]:8000"}) {
        EXPECT_EQ(modelBaseProblem(good), std::nullopt) << good;
    }
    for (const char* bad : {"127.0.0.1:8080/v1", "ftp://h/v1", "http://", "http://u:p@h/v1", "https://h/v1?key=x",
                            "https://h/v1#x", ""}) {
        EXPECT_NE(modelBaseProblem(bad), std::nullopt) << bad;
    }
}

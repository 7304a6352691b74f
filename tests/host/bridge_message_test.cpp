#include "bridge_message.hpp"

#include <gtest/gtest.h>

using namespace orvana;

namespace {

std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string call(const std::string& args) { return R"({"token":"t","name":"window_controls","args":)" + args + "}"; }

std::string errorOf(const std::string& text) {
    auto parsed = parseBridgeMessage(text);
    return std::holds_alternative<std::string>(parsed) ? std::get<std::string>(parsed) : "<parsed>";
}

}  // namespace

TEST(BridgeMessage, ParsesACall) {
    auto parsed = parseBridgeMessage(call(R"({"red":1,"list":[[["]]]"]]]})"));
    ASSERT_TRUE(std::holds_alternative<BridgeMessage>(parsed));
    const auto& message = std::get<BridgeMessage>(parsed);
    EXPECT_EQ(message.token, "t");
    EXPECT_EQ(message.name, "window_controls");
    EXPECT_EQ(message.args["list"][0][0][0], "]]]");

    auto bare = parseBridgeMessage(R"({"token":"t","name":"window_controls"})");
    EXPECT_EQ(std::get<BridgeMessage>(bare).args, nlohmann::json::object());
}

TEST(BridgeMessage, RefusesWhatCouldHurtTheHost) {
    const std::string tooDeep = "A call may nest at most 64 levels deep.";
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {call("{\"a\":" + nested(62) + "}"), "<parsed>"},  // 64 levels with the call and its arguments
        {call("{\"a\":" + nested(63) + "}"), tooDeep},
        {call("{\"a\":" + nested(100'000) + "}"), tooDeep},
        {call("{\"a\":\"" + std::string(100'000, '[') + "\"}"), "<parsed>"},  // brackets in strings do not nest
        {call("{\"a\":\"" + std::string(kMaxBridgeMessageBytes, 'x') + "\"}"), "A call may hold at most 1 MiB of JSON."},
        {call("[]"), "Command window_controls: arguments must be an object."},
        {R"({"token":"t","args":{}})", "A call needs a command name."},
        {R"({"name":"window_controls"})", std::string(kForeignCaller)},
        {R"(["token"])", std::string(kForeignCaller)},
        {"{\"token\":", std::string(kForeignCaller)},
        {"", std::string(kForeignCaller)},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.text), c.error) << c.text.substr(0, 80);
}

TEST(BridgeMessage, TextThatIsNotUtf8IsSentWithReplacements) {
    EXPECT_EQ(jsonText("/home/ana/Downloads/bad-\xFF-name.json"), "\"/home/ana/Downloads/bad-\xEF\xBF\xBD-name.json\"");
    EXPECT_EQ(jsonText(nlohmann::json{{"a", "\xE0\xB8\x81"}}), "{\"a\":\"\xE0\xB8\x81\"}");
}

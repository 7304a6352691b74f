#include "command_args.hpp"

#include <gtest/gtest.h>

using orvana::readRgb;
using orvana::readString;
using nlohmann::json;

TEST(ColourArguments, AcceptsWholeBytes) {
    auto rgb = readRgb(json{{"red", 22}, {"green", 0}, {"blue", 255}}, "set_title_bar_color");
    ASSERT_TRUE(rgb.ok());
    EXPECT_EQ(rgb.value->red, 22);
    EXPECT_EQ(rgb.value->green, 0);
    EXPECT_EQ(rgb.value->blue, 255);
    // Page numbers may arrive as doubles.
    EXPECT_TRUE(readRgb(json::parse(R"({"red":1.0,"green":2,"blue":3})"), "c").ok());
}

TEST(ColourArguments, ErrorsNameTheArgumentAndCommand) {
    struct Case {
        json args;
        const char* expected;
    };
    const Case cases[] = {
        {json{{"red", 1}, {"green", 2}}, "Command set_title_bar_color: argument `blue` is missing."},
        {json{{"red", 256}, {"green", 2}, {"blue", 3}}, "Command set_title_bar_color: argument `red` must be an integer from 0 to 255."},
        {json{{"red", -1}, {"green", 2}, {"blue", 3}}, "Command set_title_bar_color: argument `red` must be an integer from 0 to 255."},
        {json{{"red", 1}, {"green", "2"}, {"blue", 3}}, "Command set_title_bar_color: argument `green` must be an integer from 0 to 255."},
        {json{{"red", 1}, {"green", 2.5}, {"blue", 3}}, "Command set_title_bar_color: argument `green` must be an integer from 0 to 255."},
        {json{{"red", 1}, {"green", nullptr}, {"blue", 3}}, "Command set_title_bar_color: argument `green` is missing."},
        {json::array(), "Command set_title_bar_color: argument `red` is missing."},
    };
    for (const auto& c : cases) {
        auto rgb = readRgb(c.args, "set_title_bar_color");
        ASSERT_FALSE(rgb.ok()) << c.args;
        EXPECT_EQ(rgb.error, c.expected);
    }
}

TEST(StringArguments, TypeChecked) {
    EXPECT_EQ(readString(json{{"doneUrl", "https://x"}}, "doneUrl", "start_sign_in_listener").value, "https://x");
    EXPECT_EQ(readString(json{{"doneUrl", 5}}, "doneUrl", "start_sign_in_listener").error,
              "Command start_sign_in_listener: argument `doneUrl` must be a string.");
    EXPECT_EQ(readString(json::object(), "doneUrl", "start_sign_in_listener").error,
              "Command start_sign_in_listener: argument `doneUrl` is missing.");
}

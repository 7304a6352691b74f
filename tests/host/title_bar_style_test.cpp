#include "title_bar_style.hpp"

#include <gtest/gtest.h>

using namespace orvana;

TEST(TitleBarLuminance, DarkAndLightCases) {
    struct Case {
        int r, g, b;
        double luminance;
        bool dark;
    };
    const Case cases[] = {
        {22, 22, 22, 22.0, true},
        {248, 245, 238, 245.1, false},
        {128, 128, 128, 128.0, false},  // exactly 128 counts as light
        {0, 255, 0, 182.4, false},
        {0, 0, 255, 18.4, true},
        {127, 128, 128, 127.79, true},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(luminance(c.r, c.g, c.b), c.luminance, 0.05) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(isDarkBar(c.r, c.g, c.b), c.dark) << c.r << "," << c.g << "," << c.b;
    }
}

TEST(TitleBarStyleSheet, StartsWithTheTemplateVerbatim) {
    const std::string sheet = titleBarStyleSheet(22, 22, 22);
    const std::string expected =
        "headerbar, .titlebar, headerbar:backdrop, .titlebar:backdrop { background-color: rgb(22, 22, 22); "
        "background-image: none; border-color: rgb(22, 22, 22); box-shadow: none; color: #F8F5EE; }";
    EXPECT_EQ(sheet.substr(0, expected.size()), expected);
}

TEST(TitleBarStyleSheet, LightBarUsesDarkTextOnBarAndButtons) {
    const std::string sheet = titleBarStyleSheet(248, 245, 238);
    EXPECT_TRUE(sheet.starts_with("headerbar, .titlebar, headerbar:backdrop, .titlebar:backdrop { background-color: rgb(248, 245, 238); "
                                  "background-image: none; border-color: rgb(248, 245, 238); box-shadow: none; color: #161616; }"));
    EXPECT_NE(sheet.find("button.titlebutton { color: #161616;"), std::string::npos);
    EXPECT_EQ(sheet.find("#F8F5EE"), std::string::npos);
}

TEST(TitleBarStyleSheet, DarkBarButtonsAreLight) {
    const std::string sheet = titleBarStyleSheet(0, 0, 0);
    EXPECT_NE(sheet.find("button.titlebutton { color: #F8F5EE;"), std::string::npos);
    EXPECT_NE(sheet.find("button.titlebutton:hover"), std::string::npos);
}

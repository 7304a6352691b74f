#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvana {

constexpr std::string_view kTextOnDarkBar = "#F8F5EE";
constexpr std::string_view kTextOnLightBar = "#161616";
constexpr int kTitleBarStylePriority = 600;

double luminance(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
bool isDarkBar(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// The whole sheet for one colour: the bar itself, then the window buttons, which are
// switched between their dark and light renderings here rather than through the toolkit's
// prefer-dark setting (that setting also drives the page's prefers-color-scheme).
std::string titleBarStyleSheet(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

}  // namespace orvana

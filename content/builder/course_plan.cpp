#include "course_plan.hpp"

#include <algorithm>
#include <charconv>

namespace orvana::content {

namespace {

std::optional<int> parseNumber(std::string_view text) {
    if (text.empty() || (text.size() > 1 && text.front() == '0')) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<LessonId> courseLessons() {
    std::vector<LessonId> lessons;
    for (int unit = 1; unit <= static_cast<int>(kLessonsPerUnit.size()); ++unit) {
        for (int number = 0; number < kLessonsPerUnit[unit - 1]; ++number) lessons.push_back({unit, number});
    }
    return lessons;
}

std::optional<LessonId> parseLessonId(std::string_view text) {
    const auto dot = text.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const auto unit = parseNumber(text.substr(0, dot));
    const auto number = parseNumber(text.substr(dot + 1));
    if (!unit || !number || *unit < 1 || *unit > static_cast<int>(kLessonsPerUnit.size())) return std::nullopt;
    if (*number >= kLessonsPerUnit[*unit - 1]) return std::nullopt;
    return LessonId{*unit, *number};
}

bool hasListeningSpeaking(const LessonId& id) {
    if (id.unit == 1) return false;
    if (id.unit == 2) return id.number >= 7 && id.number != 16;
    return true;
}

bool isChineseLocale(std::string_view locale) { return locale == "zh-CN" || locale == "zh-TW"; }

bool isKnownLocale(std::string_view locale) {
    return std::find(kLocales.begin(), kLocales.end(), locale) != kLocales.end();
}

}  // namespace orvana::content

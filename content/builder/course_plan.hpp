#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvana::content {

// The interface languages, in the order the manifest lists them.
inline constexpr std::array<std::string_view, 13> kLocales{"en",    "fr",    "pt-BR", "de-DE", "id-ID", "es-419", "it-IT",
                                                           "ja-JP", "ko-KR", "ru-RU", "vi-VN", "zh-CN",  "zh-TW"};

struct LessonId {
    int unit;
    int number;  // 0-based position in the unit
    std::string text() const { return std::to_string(unit) + "." + std::to_string(number); }
};

inline constexpr std::array<int, 6> kLessonsPerUnit{22, 19, 16, 14, 14, 11};

// The 96 lessons in course order.
std::vector<LessonId> courseLessons();

// The course lesson with this identifier, if it is one ("1.0" yes; "01.0", "1.22", "x" no).
std::optional<LessonId> parseLessonId(std::string_view text);

// Every lesson of unit 1 and lessons 2.0–2.6 and 2.16 have no listening-and-speaking block.
bool hasListeningSpeaking(const LessonId& id);

bool isChineseLocale(std::string_view locale);

bool isKnownLocale(std::string_view locale);

}  // namespace orvana::content

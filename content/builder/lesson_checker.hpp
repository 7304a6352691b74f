#pragma once

#include "course_plan.hpp"
#include "lesson_text.hpp"

#include <string>
#include <vector>

namespace orvana::content {

struct SourceLesson {
    std::string file;  // as shown in messages
    LessonId id;
    Json json;
};

struct CheckResult {
    std::vector<std::string> problems;        // each names the file, lesson, item and field
    std::vector<std::string> englishWithThai;  // for a human look; quoting Thai is often deliberate
};

inline constexpr std::array<std::string_view, 5> kItemTypes{"CULTURAL_NOTE", "MATCHING", "MULTIPLE_CHOICE",
                                                            "FILL_IN_THE_BLANK", "JUMBLED_SENTENCE"};

// Checks one lesson source against every authoring rule.
void checkLesson(const SourceLesson& lesson, CheckResult& result);

// All five item types must be used across each unit. Only units whose lessons are all present
// are checked, since the rule cannot hold while a unit is being written.
void checkUnits(const std::vector<SourceLesson>& lessons, CheckResult& result);

}  // namespace orvana::content

#include "syllabus.hpp"

#include "course_plan.hpp"
#include "text_rules.hpp"

#include <algorithm>
#include <sstream>

namespace orvana::content {

namespace {

constexpr std::string_view kLessonHeading = "### ";
constexpr std::string_view kKeyWordsLine = "- **Key words:** ";

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string withoutParentheses(std::string_view text) {
    std::string out;
    int depth = 0;
    for (const char c : text) {
        if (c == '(') ++depth;
        if (depth == 0) out += c;
        if (c == ')' && depth > 0) --depth;
    }
    return out;
}

}  // namespace

std::size_t Syllabus::senses(std::string_view word) const {
    return std::count_if(keyWords.begin(), keyWords.end(), [&](const auto& lesson) {
        return std::find(lesson.second.begin(), lesson.second.end(), word) != lesson.second.end();
    });
}

Syllabus parseSyllabus(std::string_view markdown) {
    Syllabus syllabus;
    std::string lesson;
    std::istringstream lines{std::string(markdown)};
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kLessonHeading)) {
            const auto heading = std::string_view(line).substr(kLessonHeading.size());
            const auto id = parseLessonId(heading.substr(0, heading.find(' ')));
            lesson = id ? id->text() : "";
        } else if (line.starts_with(kKeyWordsLine) && !lesson.empty()) {
            auto& words = syllabus.keyWords[lesson];
            for (const auto& word : split(withoutParentheses(line.substr(kKeyWordsLine.size())), ',')) {
                if (auto clean = trimmed(word); !clean.empty()) words.push_back(std::move(clean));
            }
        }
    }
    return syllabus;
}

}  // namespace orvana::content

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvana::content {

// What the course syllabus (content/course/SYLLABUS.md) says each lesson owns.
struct Syllabus {
    // Lesson id → its key words in syllabus order, sense notes in parentheses left out.
    std::map<std::string, std::vector<std::string>> keyWords;

    // How many lessons own this word as a key word: more than one for the few words taught once
    // per sense (ฉัน "I" in 1.1 and "monks eat" in 5.12).
    std::size_t senses(std::string_view word) const;
};

Syllabus parseSyllabus(std::string_view markdown);

}  // namespace orvana::content

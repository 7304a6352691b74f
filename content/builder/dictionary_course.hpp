#pragma once

#include "dictionary_source.hpp"
#include "lesson_checker.hpp"

#include <map>
#include <string>
#include <vector>

namespace orvana::content {

// A vocabulary word of the course: the course is the single source of its romanization.
struct CourseWord {
    std::vector<std::string> romanizations;  // every distinct one the course uses, in course order
    std::string lessonFile;                  // the first lesson that teaches it
    std::string lessonId;
    std::size_t order;  // where the course first teaches it, counting words
};

// Thai text → course word, from lessons in course order.
std::map<std::string, CourseWord> courseWords(const std::vector<SourceLesson>& lessons);

struct CourseCoverage {
    std::size_t courseWords = 0;
    std::vector<std::string> missing;  // "ข้าว (lesson 1.5)", course order
};

// Gives every entry of a course word the course's romanization (or checks the ones it names
// against the course's, allowing a reviewed homograph its own), requires a romanization of every other entry, and finds the course
// words without an entry, which are problems when `requireComplete` is set.
CourseCoverage applyCourse(std::vector<SourceEntry>& entries, const std::map<std::string, CourseWord>& words,
                           bool requireComplete, std::vector<std::string>& problems);

}  // namespace orvana::content

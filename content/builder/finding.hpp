#pragma once

#include <string>

namespace orvana::content {

enum class Severity {
    Error,    // fails the build
    Warning,  // counted and listed until fixed or reviewed
    Note,     // listed for a human look
};

// One thing a course-wide check found in a lesson.
struct Finding {
    std::string lesson;   // lesson id
    std::string check;    // which check: "tone", "romanization", "fill-in", "word order", "untaught", "practice"
    Severity severity;
    std::string message;  // where in the lesson, then what
};

}  // namespace orvana::content

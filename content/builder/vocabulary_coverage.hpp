#pragma once

#include "finding.hpp"
#include "lesson_checker.hpp"
#include "syllabus.hpp"
#include "thai_words.hpp"

#include <vector>

namespace orvana::content {

struct LessonCoverage {
    std::string lesson;
    std::size_t keyWords = 0, keyWordsPractised = 0;
    std::size_t vocabulary = 0, vocabularyPractised = 0;
};

struct CoverageReview {
    std::vector<Finding> findings;
    std::vector<LessonCoverage> lessons;  // course order
    std::size_t keyWordsWithoutPractice = 0;
    std::size_t untaughtWords = 0;  // distinct words per lesson
};

// Reads each lesson's exercises as words: libthai's words, joined into the vocabulary entries
// taught so far wherever that leaves fewest words untaught, then fewest words (so ทุกคน is one
// word where it is taught, and คน is not found inside it). Then:
// - notes every exercise word that no lesson up to and including this one teaches;
// - finds each syllabus key word in the lesson's exercises (`practiceSeverity` where it is in
//   none) and counts which key words and vocabulary entries are practised.
// Lessons come in course order.
CoverageReview reviewCoverage(const std::vector<SourceLesson>& lessons, const Syllabus& syllabus,
                              const ThaiWordBreaker& breaker, Severity practiceSeverity);

}  // namespace orvana::content

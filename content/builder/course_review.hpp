#pragma once

#include "answer_keys.hpp"
#include "finding.hpp"
#include "lesson_checker.hpp"
#include "romanization_review.hpp"
#include "syllabus.hpp"
#include "vocabulary_coverage.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orvana::content {

// Course-wide checks that may be reported as warnings or fail the build. The course build fails on
// both; a caller that only wants to see the findings turns them into warnings.
struct ReviewRules {
    bool romanizationFails = false;  // one romanization for each vocabulary entry everywhere
    bool practiceFails = false;      // every syllabus key word practised in its lesson's exercises
};

// The course-wide checks over every lesson: answer keys, romanization and tones (a tone that
// contradicts the spelling always fails the build), untaught words and practice of the syllabus
// key words.
struct CourseReview {
    std::vector<Finding> findings;
    ToneAgreement tones;
    std::size_t inconsistentRomanizations = 0;
    std::size_t keyWordsWithoutPractice = 0;
    std::size_t untaughtWords = 0;
    std::vector<LessonCoverage> coverage;

    std::size_t count(std::string_view check) const;
};

// Lessons come in course order. The answer-key warnings skip the reviewed items, the builder's own
// tables unless a caller passes others.
CourseReview reviewCourse(const std::vector<SourceLesson>& lessons, const Syllabus& syllabus, const ReviewRules& rules,
                          const ReviewedItems& reviewed = reviewedItems());

std::string reviewReport(const CourseReview& review);   // the full lists, for the coverage report
std::string reviewSummary(const CourseReview& review);  // the counts, for the builder's output

// Writes <lesson>.txt for each lesson with every finding for it, one per line.
void writeLessonFindings(const CourseReview& review, const std::vector<std::string>& lessons,
                         const std::filesystem::path& directory);

}  // namespace orvana::content

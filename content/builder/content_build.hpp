#pragma once

#include "course_review.hpp"
#include "generated_modules.hpp"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace orvana::content {

struct BuildOptions {
    std::filesystem::path lessons;    // content/course/lessons
    std::filesystem::path output;     // the databases and coverage.txt
    std::filesystem::path generated;  // contentManifest.ts and catalogSummary.ts
    bool requireComplete = false;     // a missing lesson is an error rather than a line in the report
    std::filesystem::path syllabus{};  // SYLLABUS.md, for the key words; without it no key word is checked
    std::filesystem::path findings{};  // when set, one file per lesson with the review's findings
    ReviewRules rules{};
};

struct BuildReport {
    std::vector<std::string> problems;  // empty when the build succeeded
    std::vector<std::string> present;   // lesson ids, course order
    std::vector<std::string> missing;
    std::vector<std::pair<std::string, std::size_t>> fallbacks;  // locale → texts shown in English
    std::vector<std::string> englishWithThai;
    CourseReview review;
    std::vector<CourseFile> files;
    std::string version;
};

// Checks every lesson source and, when all pass, writes the thirteen course databases, the
// generated modules and the coverage report. Nothing is written when a source is broken.
BuildReport buildContent(const BuildOptions& options);

std::string coverageReport(const BuildReport& report);
std::string coverageSummary(const BuildReport& report, const std::filesystem::path& reportPath);

}  // namespace orvana::content

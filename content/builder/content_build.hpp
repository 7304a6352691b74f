#pragma once

#include "course_review.hpp"
#include "dictionary_build.hpp"
#include "generated_modules.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvana::content {

struct BuildOptions {
    std::filesystem::path lessons;    // content/course/lessons
    std::filesystem::path output;     // the databases and coverage.txt
    std::filesystem::path generated;  // contentManifest.ts and catalogSummary.ts
    bool requireComplete = false;     // a missing lesson is an error rather than a line in the report
    std::filesystem::path dictionary = {};  // content/dictionary; empty builds no dictionary
    bool requireDictionaryComplete = false;  // a course word without an entry is an error
    std::filesystem::path syllabus = {};  // SYLLABUS.md, for the key words; without it no key word is checked
    std::filesystem::path findings = {};  // when set, one file per lesson with the course review's findings
    ReviewRules rules = {.romanizationFails = true, .practiceFails = true};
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
    std::optional<DictionaryReport> dictionary;
};

// Checks every lesson source and the dictionary sources and, when all pass, writes the thirteen
// course databases, the dictionary files, the generated modules and the coverage reports.
// Nothing is written when a source is broken.
BuildReport buildContent(const BuildOptions& options);

std::string coverageReport(const BuildReport& report);
std::string coverageSummary(const BuildReport& report, const std::filesystem::path& reportPath);

}  // namespace orvana::content

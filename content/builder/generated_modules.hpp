#pragma once

#include "lesson_text.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace orvana::content {

struct CourseFile {
    std::string locale;
    std::string name;  // without the "SQLite.db" ending
    std::string version;
    std::uint64_t bytes;
    std::string sha256;
    std::size_t lessonCount;
};

struct CatalogSummaryEntry {
    std::string id;
    Json contentSummary;
    Json title;  // locale → text, every locale present
};

// build/generated/contentManifest.ts: the content manifest and its types.
std::string manifestModule(const std::vector<CourseFile>& files, const std::string& courseVersion);

// build/generated/catalogSummary.ts: the built-in catalog summary, in course order.
std::string catalogSummaryModule(const std::vector<CatalogSummaryEntry>& entries);

}  // namespace orvana::content

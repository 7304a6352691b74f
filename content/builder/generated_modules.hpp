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

// A dictionary file the app reads; every one is embedded in the content table.
struct DictionaryAsset {
    std::string name;  // without the ".json" ending
    std::uint64_t bytes;
    std::string sha256;
};

// The English edition's files in the manifest. The full database is not among them: the app
// reads the search rows and the detail buckets, never the database.
struct DictionaryManifest {
    std::string version;
    DictionaryAsset search;
    std::vector<DictionaryAsset> details;  // shards "0"–"f" in order
};

struct CatalogSummaryEntry {
    std::string id;
    Json contentSummary;
    Json title;  // locale → text, every locale present
};

// build/generated/contentManifest.ts: the content manifest and its types. Without a dictionary its
// groups stay empty.
std::string manifestModule(const std::vector<CourseFile>& files, const std::string& courseVersion,
                           const DictionaryManifest* dictionary);

// build/generated/catalogSummary.ts: the built-in catalog summary, in course order.
std::string catalogSummaryModule(const std::vector<CatalogSummaryEntry>& entries);

}  // namespace orvana::content

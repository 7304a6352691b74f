#pragma once

#include "dictionary_course.hpp"
#include "dictionary_rows.hpp"
#include "dictionary_tones.hpp"
#include "generated_modules.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace orvana::content {

// The checked dictionary, ready to write.
struct CheckedDictionary {
    DictionaryEdition edition;
    std::vector<DictionaryRow> rows;
    CourseCoverage coverage;
    DictionaryTones tones;
};

// Reads and checks the dictionary sources in `directory` against the course's lessons. Adds a
// message per fault to `problems`; the result is only written when there are none.
CheckedDictionary checkDictionary(const std::filesystem::path& directory, const std::vector<SourceLesson>& lessons,
                                  bool requireComplete, std::vector<std::string>& problems);

struct DictionaryReport {
    DictionaryManifest manifest;      // the files the app reads
    std::filesystem::path database;   // the full database, for tests and benchmarks
    std::size_t entries = 0;
    CourseCoverage coverage;
    DictionaryTones tones;
};

// Writes the full database, the search rows, the sixteen detail buckets and
// dictionary-coverage.txt into `output`, every file named with the dataset version, and removes
// dictionary files of other versions.
DictionaryReport writeDictionary(const CheckedDictionary& dictionary, const std::filesystem::path& output);

// The short line the builder prints.
std::string dictionarySummary(const DictionaryReport& report, const std::filesystem::path& output);

}  // namespace orvana::content

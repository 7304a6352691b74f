#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orvana::content {

struct LessonRow {
    std::string id;
    int unitId;
    int lessonNumber;
    std::string payload;
    std::string catalog;
};

// Writes a fresh course database (replacing any file at `path`). The same rows always give the
// same bytes: no timestamps, rows inserted in the given order in one transaction.
void writeCourseDatabase(const std::filesystem::path& path, const std::vector<LessonRow>& rows);

}  // namespace orvana::content

#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

namespace orvana::content {

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Throws with SQLite's message unless `code` is OK or DONE.
void check(sqlite3* db, int code, const std::string& what);
void exec(sqlite3* db, const char* sql);
Statement prepare(sqlite3* db, const char* sql);

// A new, empty database file at `path` (replacing any file and journal there).
Database createDatabase(const std::filesystem::path& path);

// Closes and reports a failure to finish the file.
void closeDatabase(Database db, const std::filesystem::path& path);

// Binds text without copying; the text must outlive the step.
void bindText(sqlite3_stmt* statement, int index, const std::string& text);

}  // namespace orvana::content

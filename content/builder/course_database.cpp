#include "course_database.hpp"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace orvana::content {

namespace {

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

void check(sqlite3* db, int code, const std::string& what) {
    if (code != SQLITE_OK && code != SQLITE_DONE) throw std::runtime_error(what + ": " + sqlite3_errmsg(db));
}

void exec(sqlite3* db, const char* sql) { check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr), sql); }

}  // namespace

void writeCourseDatabase(const std::filesystem::path& path, const std::vector<LessonRow>& rows) {
    std::filesystem::remove(path);
    std::filesystem::remove(path.string() + "-journal");
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);
    check(db.get(), opened, "cannot create " + path.string());

    // The page size must be set before the first table exists.
    exec(db.get(), "PRAGMA page_size = 8192");
    exec(db.get(), "PRAGMA journal_mode = DELETE");
    exec(db.get(), "PRAGMA user_version = 1");
    exec(db.get(),
         "CREATE TABLE lessons (id TEXT PRIMARY KEY, unit_id INTEGER NOT NULL, lesson_number INTEGER NOT NULL, "
         "payload TEXT NOT NULL, catalog TEXT NOT NULL)");
    exec(db.get(), "CREATE INDEX lessons_unit ON lessons(unit_id, lesson_number)");

    exec(db.get(), "BEGIN");
    sqlite3_stmt* prepared = nullptr;
    check(db.get(),
          sqlite3_prepare_v2(db.get(),
                             "INSERT INTO lessons (id, unit_id, lesson_number, payload, catalog) VALUES (?, ?, ?, ?, ?)",
                             -1, &prepared, nullptr),
          "prepare insert");
    Statement insert(prepared);
    for (const auto& row : rows) {
        sqlite3_bind_text(insert.get(), 1, row.id.data(), static_cast<int>(row.id.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert.get(), 2, row.unitId);
        sqlite3_bind_int(insert.get(), 3, row.lessonNumber);
        sqlite3_bind_text(insert.get(), 4, row.payload.data(), static_cast<int>(row.payload.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert.get(), 5, row.catalog.data(), static_cast<int>(row.catalog.size()), SQLITE_STATIC);
        check(db.get(), sqlite3_step(insert.get()), "insert lesson " + row.id);
        sqlite3_reset(insert.get());
    }
    insert.reset();
    exec(db.get(), "COMMIT");
    exec(db.get(), "ANALYZE");
    if (sqlite3_close(db.release()) != SQLITE_OK) throw std::runtime_error("cannot close " + path.string());
}

}  // namespace orvana::content

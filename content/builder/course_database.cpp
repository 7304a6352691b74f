#include "course_database.hpp"

#include "sqlite_file.hpp"

namespace orvana::content {

void writeCourseDatabase(const std::filesystem::path& path, const std::vector<LessonRow>& rows) {
    Database db = createDatabase(path);

    // The page size must be set before the first table exists.
    exec(db.get(), "PRAGMA page_size = 8192");
    exec(db.get(), "PRAGMA journal_mode = DELETE");
    exec(db.get(), "PRAGMA user_version = 1");
    exec(db.get(),
         "CREATE TABLE lessons (id TEXT PRIMARY KEY, unit_id INTEGER NOT NULL, lesson_number INTEGER NOT NULL, "
         "payload TEXT NOT NULL, catalog TEXT NOT NULL)");
    exec(db.get(), "CREATE INDEX lessons_unit ON lessons(unit_id, lesson_number)");

    exec(db.get(), "BEGIN");
    Statement insert =
        prepare(db.get(), "INSERT INTO lessons (id, unit_id, lesson_number, payload, catalog) VALUES (?, ?, ?, ?, ?)");
    for (const auto& row : rows) {
        bindText(insert.get(), 1, row.id);
        sqlite3_bind_int(insert.get(), 2, row.unitId);
        sqlite3_bind_int(insert.get(), 3, row.lessonNumber);
        bindText(insert.get(), 4, row.payload);
        bindText(insert.get(), 5, row.catalog);
        check(db.get(), sqlite3_step(insert.get()), "insert lesson " + row.id);
        sqlite3_reset(insert.get());
    }
    insert.reset();
    exec(db.get(), "COMMIT");
    exec(db.get(), "ANALYZE");
    closeDatabase(std::move(db), path);
}

}  // namespace orvana::content

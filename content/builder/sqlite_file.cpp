#include "sqlite_file.hpp"

#include <stdexcept>

namespace orvana::content {

void check(sqlite3* db, int code, const std::string& what) {
    if (code != SQLITE_OK && code != SQLITE_DONE) throw std::runtime_error(what + ": " + sqlite3_errmsg(db));
}

void exec(sqlite3* db, const char* sql) { check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr), sql); }

Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    check(db, sqlite3_prepare_v2(db, sql, -1, &prepared, nullptr), sql);
    return Statement(prepared);
}

Database createDatabase(const std::filesystem::path& path) {
    std::filesystem::remove(path);
    std::filesystem::remove(path.string() + "-journal");
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);
    check(db.get(), opened, "cannot create " + path.string());
    return db;
}

void closeDatabase(Database db, const std::filesystem::path& path) {
    if (sqlite3_close(db.release()) != SQLITE_OK) throw std::runtime_error("cannot close " + path.string());
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace orvana::content

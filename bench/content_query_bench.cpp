// The native floor for the content worker: the same course database file and statement through
// the SQLite C API. Prints one "name value" line per figure.
// Usage: content_query_bench <database> largest
//        content_query_bench <database> <lesson id> <batches> <batch size>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* kPayloadSql = "SELECT payload FROM lessons WHERE id = ?";

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void check(int code, sqlite3* db, const char* what) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        throw std::runtime_error(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code)));
    }
}

sqlite3* openReadOnly(const char* path) {
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(path, &db, SQLITE_OPEN_READONLY, nullptr), db, "open");
    return db;
}

// As the worker does per request: a statement prepared once and kept, then bind, step, read the
// text, reset.
class PayloadQuery {
public:
    explicit PayloadQuery(sqlite3* db) : db_(db) {
        check(sqlite3_prepare_v2(db, kPayloadSql, -1, &statement_, nullptr), db, "prepare");
    }
    ~PayloadQuery() { sqlite3_finalize(statement_); }
    PayloadQuery(const PayloadQuery&) = delete;
    PayloadQuery& operator=(const PayloadQuery&) = delete;

    std::size_t read(const std::string& id) {
        sqlite3_bind_text(statement_, 1, id.c_str(), static_cast<int>(id.size()), SQLITE_STATIC);
        std::size_t bytes = 0;
        const int code = sqlite3_step(statement_);
        if (code == SQLITE_ROW) {
            bytes = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement_, 0)),
                                static_cast<std::size_t>(sqlite3_column_bytes(statement_, 0)))
                        .size();
        }
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
        check(code, db_, "step");
        if (bytes == 0) throw std::runtime_error("no payload for lesson " + id);
        return bytes;
    }

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

std::string largestLesson(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(db, "SELECT id FROM lessons ORDER BY length(payload) DESC LIMIT 1", -1, &statement, nullptr), db,
          "prepare");
    std::string id;
    if (sqlite3_step(statement) == SQLITE_ROW) id = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return id;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 3 && std::string(argv[2]) == "largest") {
            sqlite3* db = openReadOnly(argv[1]);
            std::printf("lesson-id %s\n", largestLesson(db).c_str());
            sqlite3_close(db);
            return 0;
        }
        if (argc != 5) {
            std::fputs("usage: content_query_bench <database> largest | <database> <lesson id> <batches> <batch size>\n", stderr);
            return 2;
        }
        const std::string id = argv[2];
        const int batches = std::atoi(argv[3]);
        const int batchSize = std::atoi(argv[4]);

        const double openStart = nowMs();
        sqlite3* db = openReadOnly(argv[1]);
        {
            PayloadQuery query(db);
            query.read(id);
            std::printf("first-open-ms %.4f\n", nowMs() - openStart);

            std::vector<double> perQueryUs;
            for (int batch = 0; batch < batches; ++batch) {
                const double start = nowMs();
                for (int i = 0; i < batchSize; ++i) query.read(id);
                perQueryUs.push_back((nowMs() - start) * 1000.0 / batchSize);
            }
            std::sort(perQueryUs.begin(), perQueryUs.end());
            std::printf("query-us %.4f\n", perQueryUs[perQueryUs.size() / 2]);
        }
        sqlite3_close(db);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "content_query_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}

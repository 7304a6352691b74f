// The native floor for dictionary search: the page's search statements on the full dictionary
// database through the SQLite C API. Prints one "name value" line per figure.
// Usage: dictionary_search_bench queries <database> <count>   prints a JSON array of mixed queries
//        dictionary_search_bench run <database> <queries.json> <rounds>
#include "dictionary_search.hpp"
#include "lesson_text.hpp"
#include "search_text.hpp"

#include <glib.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

using orvana::content::Json;

namespace {

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Connection {
    explicit Connection(const char* path) {
        if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("cannot open ") + path);
        }
    }
    ~Connection() { sqlite3_close(db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // As the worker runs a request: prepare, bind, read every row, finalize. Returns the rows.
    std::size_t run(const std::string& sql, const std::vector<std::string>& values) const {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db));
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            sqlite3_bind_text(statement, static_cast<int>(i + 1), values[i].c_str(), -1, SQLITE_STATIC);
        }
        std::size_t rows = 0;
        int code;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) sqlite3_column_text(statement, c);
        }
        sqlite3_finalize(statement);
        if (code != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
        return rows;
    }

    sqlite3* db = nullptr;
};

// The first `count` code points of the text, or all of it.
std::string prefix(const std::string& text, long count) {
    const long length = g_utf8_strlen(text.c_str(), -1);
    const char* end = g_utf8_offset_to_pointer(text.c_str(), std::min(count, length));
    return std::string(text.c_str(), end);
}

std::string before(const std::string& text, const std::string& separator) { return text.substr(0, text.find(separator)); }

// Queries a learner types, spread evenly over the entries: Thai headwords and their prefixes,
// romanizations with and without tones, English meanings and their first two letters.
Json mixedQueries(const Connection& connection, std::size_t count) {
    struct Entry {
        std::string word, romanization, translation;
    };
    std::vector<Entry> entries;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection.db, "SELECT word, romanization, translation FROM entries ORDER BY rowid", -1, &statement,
                       nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto text = [&](int c) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, c))); };
        entries.push_back({text(0), text(1), text(2)});
    }
    sqlite3_finalize(statement);

    Json queries = Json::array();
    for (std::size_t i = 0; i < count && !entries.empty(); ++i) {
        const auto& entry = entries[i * entries.size() / count];
        const auto romanization = before(entry.romanization, " / ");
        const auto meaning = before(entry.translation, ";");
        const std::string kinds[] = {
            entry.word,
            prefix(entry.word, std::max(2L, g_utf8_strlen(entry.word.c_str(), -1) / 2)),
            romanization,
            orvana::content::normalizeSearchText(romanization),
            meaning,
            prefix(meaning, 2),
        };
        queries.push_back(kinds[i % std::size(kinds)]);
    }
    return queries;
}

// What one search issues: the whole query, then each of its words, at most eight statements.
std::vector<orvana::content::SearchStatement> statementsFor(const std::string& query) {
    std::vector<std::string> raw{query};
    const auto words = orvana::content::spaceSeparatedPieces(query);
    if (words.size() > 1) raw.insert(raw.end(), words.begin(), words.end());
    std::vector<std::string> distinct;
    for (const auto& text : raw) {
        if (std::find(distinct.begin(), distinct.end(), text) == distinct.end() && distinct.size() < 8) distinct.push_back(text);
    }
    std::vector<orvana::content::SearchStatement> statements;
    for (const auto& text : distinct) {
        if (auto statement = orvana::content::searchStatement(text)) statements.push_back(std::move(*statement));
    }
    return statements;
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string mode = argc > 1 ? argv[1] : "";
        if (mode == "queries" && argc == 4) {
            const Connection connection(argv[2]);
            std::printf("%s\n", mixedQueries(connection, static_cast<std::size_t>(std::stoul(argv[3]))).dump(2).c_str());
            return 0;
        }
        if (mode != "run" || argc != 5) {
            std::fputs("usage: dictionary_search_bench queries <database> <count> | run <database> <queries.json> <rounds>\n",
                       stderr);
            return 2;
        }
        const Connection connection(argv[2]);
        std::ifstream in(argv[3]);
        const Json queries = Json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        const int rounds = std::stoi(argv[4]);
        if (queries.empty()) throw std::runtime_error("no queries");

        // Per query, the median of its rounds; then the spread over the queries.
        std::vector<double> perQuery;
        std::size_t hits = 0;
        for (const auto& query : queries) {
            const auto statements = statementsFor(query.get<std::string>());
            std::vector<double> times;
            for (int round = 0; round < rounds; ++round) {
                const double start = nowMs();
                std::size_t rows = 0;
                for (const auto& statement : statements) rows += connection.run(statement.sql, statement.values);
                times.push_back(nowMs() - start);
                if (round == 0) hits += rows > 0;
            }
            perQuery.push_back(percentile(times, 0.5));
        }
        std::printf("queries %zu\n", queries.size());
        std::printf("queries-with-hits %zu\n", hits);
        std::printf("p50-ms %.4f\n", percentile(perQuery, 0.5));
        std::printf("p95-ms %.4f\n", percentile(perQuery, 0.95));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dictionary_search_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}

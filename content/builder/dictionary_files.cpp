#include "dictionary_files.hpp"

#include "sqlite_file.hpp"

namespace orvana::content {

void writeDictionaryDatabase(const std::filesystem::path& path, const std::vector<DictionaryRow>& rows,
                             const Json& metadata) {
    Database db = createDatabase(path);
    exec(db.get(), "PRAGMA journal_mode = DELETE");
    exec(db.get(), "PRAGMA user_version = 1");
    exec(db.get(),
         "CREATE TABLE entries (id TEXT UNIQUE NOT NULL, word TEXT NOT NULL, part_of_speech TEXT NOT NULL, "
         "romanization TEXT NOT NULL, translation TEXT NOT NULL, payload TEXT NOT NULL, word_norm TEXT NOT NULL, "
         "roman_norm TEXT NOT NULL, compact_norm TEXT NOT NULL, prose_norm TEXT NOT NULL, gloss TEXT NOT NULL, "
         "headword_rank INTEGER NOT NULL)");
    exec(db.get(), "CREATE INDEX dictionary_word ON entries(word_norm)");
    exec(db.get(),
         "CREATE VIRTUAL TABLE headwords USING fts5(word_norm, roman_norm, compact_norm, content='entries', "
         "content_rowid='rowid', tokenize='trigram')");
    exec(db.get(),
         "CREATE VIRTUAL TABLE definitions USING fts5(prose_norm, content='entries', content_rowid='rowid', "
         "tokenize='unicode61 remove_diacritics 0')");
    exec(db.get(), "CREATE TABLE metadata (payload TEXT NOT NULL)");

    exec(db.get(), "BEGIN");
    Statement insert = prepare(db.get(),
                               "INSERT INTO entries (rowid, id, word, part_of_speech, romanization, translation, payload, "
                               "word_norm, roman_norm, compact_norm, prose_norm, gloss, headword_rank) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const std::string payload = row.payload.dump();
        sqlite3_bind_int64(insert.get(), 1, static_cast<sqlite3_int64>(i + 1));
        bindText(insert.get(), 2, row.id);
        bindText(insert.get(), 3, row.word);
        bindText(insert.get(), 4, row.partOfSpeech);
        bindText(insert.get(), 5, row.romanization);
        bindText(insert.get(), 6, row.translation);
        bindText(insert.get(), 7, payload);
        bindText(insert.get(), 8, row.wordNorm);
        bindText(insert.get(), 9, row.romanNorm);
        bindText(insert.get(), 10, row.compactNorm);
        bindText(insert.get(), 11, row.proseNorm);
        bindText(insert.get(), 12, row.gloss);
        sqlite3_bind_int(insert.get(), 13, row.headwordRank);
        check(db.get(), sqlite3_step(insert.get()), "insert entry " + row.id);
        sqlite3_reset(insert.get());
    }
    insert.reset();
    exec(db.get(), "INSERT INTO headwords(headwords) VALUES ('rebuild')");
    exec(db.get(), "INSERT INTO definitions(definitions) VALUES ('rebuild')");

    const std::string description = metadata.dump();
    Statement describe = prepare(db.get(), "INSERT INTO metadata (payload) VALUES (?)");
    bindText(describe.get(), 1, description);
    check(db.get(), sqlite3_step(describe.get()), "insert metadata");
    describe.reset();
    exec(db.get(), "COMMIT");
    closeDatabase(std::move(db), path);
}

std::string searchRowsJson(const std::vector<DictionaryRow>& rows) {
    Json out = Json::array();
    for (const auto& row : rows) {
        out.push_back(Json::array(
            {row.id, row.word, row.partOfSpeech, row.romanization, row.translation, row.proseNorm, row.gloss, row.headwordRank}));
    }
    return out.dump();
}

std::array<std::string, 16> detailBucketsJson(const std::vector<DictionaryRow>& rows) {
    std::array<Json, 16> buckets;
    buckets.fill(Json::array());
    for (const auto& row : rows) buckets[kShardDigits.find(row.id[3])].push_back(row.payload);
    std::array<std::string, 16> out;
    for (std::size_t i = 0; i < buckets.size(); ++i) out[i] = buckets[i].dump();
    return out;
}

}  // namespace orvana::content

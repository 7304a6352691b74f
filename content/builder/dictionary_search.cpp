#include "dictionary_search.hpp"

#include "search_text.hpp"

#include <glib.h>

namespace orvana::content {

namespace {

std::string escapeLike(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\' || c == '%' || c == '_') out += '\\';
        out += c;
    }
    return out;
}

// An FTS5 string: double quotes around, inner ones doubled, so no query text is syntax.
std::string quoteFts(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::size_t length(std::string_view text) { return g_utf8_strlen(text.data(), static_cast<gssize>(text.size())); }

bool hasCodePointIn(std::string_view text, std::initializer_list<std::pair<gunichar, gunichar>> ranges) {
    for (const char* p = text.data(); p < text.data() + text.size(); p = g_utf8_next_char(p)) {
        const gunichar c = g_utf8_get_char(p);
        for (const auto& [low, high] : ranges) {
            if (c >= low && c <= high) return true;
        }
    }
    return false;
}

}  // namespace

std::optional<SearchStatement> searchStatement(std::string_view query) {
    const std::string t = normalizeSearchText(query);
    const std::string r = compactSearchText(t);
    // Spaces and punctuation alone would match nearly everything through LIKE.
    if (r.empty()) return std::nullopt;

    std::vector<std::string> selects{"SELECT rowid FROM entries WHERE word_norm = ?"};
    std::vector<std::string> values{t};
    if (length(t) < 3) {
        selects.push_back(
            "SELECT rowid FROM entries WHERE word_norm LIKE ? ESCAPE '\\' OR roman_norm LIKE ? ESCAPE '\\' "
            "OR compact_norm LIKE ? ESCAPE '\\' OR prose_norm LIKE ? ESCAPE '\\'");
        const std::string anywhere = "%" + escapeLike(t) + "%";
        values.insert(values.end(), {anywhere, anywhere, "%" + escapeLike(r) + "%", anywhere});
    } else {
        selects.push_back("SELECT rowid FROM headwords WHERE headwords MATCH ?");
        const bool compactToo = r != t && length(r) >= 3;
        values.push_back(quoteFts(t) + (compactToo ? " OR " + quoteFts(r) : ""));
        // Thai queries search headwords only; definitions are in the learner's language.
        if (!hasCodePointIn(t, {{0x0E00, 0x0E7F}})) {
            if (hasCodePointIn(t, {{0x3040, 0x30FF}, {0x3400, 0x9FFF}, {0xAC00, 0xD7AF}})) {
                // The unicode61 tokenizer does not split kana, ideographs or Hangul into words.
                selects.push_back("SELECT rowid FROM entries WHERE prose_norm LIKE ? ESCAPE '\\'");
                values.push_back("%" + escapeLike(t) + "%");
            } else {
                selects.push_back(
                    "SELECT rowid FROM (SELECT rowid FROM definitions WHERE definitions MATCH ? ORDER BY rank LIMIT 250)");
                std::string match;
                for (const auto& piece : spaceSeparatedPieces(t)) {
                    match += (match.empty() ? "" : " AND ") + quoteFts(piece) + "*";
                }
                values.push_back(match);
            }
        }
    }

    std::string candidates;
    for (const auto& select : selects) candidates += (candidates.empty() ? "" : " UNION ") + select;
    SearchStatement statement;
    statement.sql = "WITH candidates AS (" + candidates +
                    ") SELECT id, word, part_of_speech, romanization, translation, prose_norm FROM entries "
                    "WHERE rowid IN (SELECT rowid FROM candidates) "
                    "ORDER BY word_norm = ? DESC, word_norm LIKE ? ESCAPE '\\' DESC, prose_norm LIKE ? ESCAPE '\\' DESC, "
                    "length(word), id LIMIT 250";
    statement.values = std::move(values);
    statement.values.insert(statement.values.end(), {t, escapeLike(t) + "%", escapeLike(t) + "%"});
    return statement;
}

}  // namespace orvana::content

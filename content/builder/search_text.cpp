#include "search_text.hpp"

#include "text_rules.hpp"

#include <glib.h>

#include <algorithm>
#include <memory>

namespace orvana::content {

namespace {

// What JavaScript's \s and String.prototype.trim count as white space.
bool isJsSpace(char32_t c) {
    switch (c) {
        case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20: case 0xA0: case 0x1680:
        case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000: case 0xFEFF:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

bool isSeparator(char32_t c) { return isJsSpace(c) || std::u32string_view(U"-_'’`.,/()[]{}:;!?").find(c) != std::u32string_view::npos; }

bool isCased(char32_t c) { return g_unichar_isupper(c) || g_unichar_islower(c) || g_unichar_istitle(c); }

bool isCaseIgnorable(char32_t c) {
    switch (g_unichar_type(c)) {
        case G_UNICODE_NON_SPACING_MARK: case G_UNICODE_ENCLOSING_MARK: case G_UNICODE_FORMAT:
        case G_UNICODE_MODIFIER_LETTER: case G_UNICODE_MODIFIER_SYMBOL:
            return true;
        default:
            return std::u32string_view(U"'.:·’").find(c) != std::u32string_view::npos;
    }
}

// Capital sigma ends a word when a cased letter comes before it and none after, skipping
// case-ignorable characters; JavaScript's toLowerCase then writes final sigma.
bool endsWord(const std::u32string& text, std::size_t at) {
    std::size_t before = at;
    while (before > 0 && isCaseIgnorable(text[before - 1])) --before;
    std::size_t after = at + 1;
    while (after < text.size() && isCaseIgnorable(text[after])) ++after;
    return before > 0 && isCased(text[before - 1]) && !(after < text.size() && isCased(text[after]));
}

std::u32string lowerCase(const std::u32string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i] == U'Σ' && endsWord(text, i) ? U'ς' : static_cast<char32_t>(g_unichar_tolower(text[i]));
    }
    return out;
}

}  // namespace

std::string normalizeSearchText(std::string_view text) {
    const std::unique_ptr<gchar, decltype(&g_free)> decomposed(
        g_utf8_normalize(text.data(), static_cast<gssize>(text.size()), G_NORMALIZE_NFKD), g_free);
    std::u32string points = codePoints(decomposed ? decomposed.get() : "");
    std::erase_if(points, [](char32_t c) { return c >= 0x0300 && c <= 0x036F; });
    points = lowerCase(points);
    const auto first = std::find_if_not(points.begin(), points.end(), isJsSpace);
    const auto last = std::find_if_not(points.rbegin(), points.rend(), isJsSpace).base();
    return first < last ? utf8({first, last}) : "";
}

std::vector<std::string> spaceSeparatedPieces(std::string_view normalized) {
    std::vector<std::string> pieces;
    std::u32string piece;
    for (const auto c : codePoints(normalized) + U' ') {
        if (!isJsSpace(c)) {
            piece += c;
        } else if (!piece.empty()) {
            pieces.push_back(utf8(piece));
            piece.clear();
        }
    }
    return pieces;
}

std::string compactSearchText(std::string_view normalized) {
    std::u32string points = codePoints(normalized);
    std::erase_if(points, isSeparator);
    return utf8(points);
}

}  // namespace orvana::content

#include "text_rules.hpp"

#include <glib.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace orvana::content {

namespace {

struct GFreeDeleter {
    void operator()(void* pointer) const { g_free(pointer); }
};

std::string normalized(std::string_view text, GNormalizeMode mode) {
    std::unique_ptr<gchar, GFreeDeleter> result(g_utf8_normalize(text.data(), static_cast<gssize>(text.size()), mode));
    return result ? std::string(result.get()) : std::string();
}

bool isZeroWidth(char32_t c) { return c == 0x200B || c == 0x200C || c == 0x200D || c == 0x2060 || c == 0xFEFF; }

constexpr std::u32string_view kVowels = U"aeiouɛɔəʉ";
constexpr std::u32string_view kConsonants = U"bcdfghjklmnprstwyŋ";
constexpr std::u32string_view kToneMarks = U"\u0300\u0301\u0302\u030C";
constexpr std::u32string_view kPunctuation = U".,?!";

bool isVowel(char32_t c) { return kVowels.find(c) != std::u32string_view::npos; }
bool isLetter(char32_t c) { return isVowel(c) || kConsonants.find(c) != std::u32string_view::npos; }
bool isToneMark(char32_t c) { return kToneMarks.find(c) != std::u32string_view::npos; }
bool isCombining(char32_t c) { return c >= 0x0300 && c <= 0x036F; }

std::string hex(char32_t c) {
    char buffer[16];
    g_snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

std::string quoted(const std::u32string& text) { return "\"" + utf8(text) + "\""; }

// Every vowel of the system: the plain and long vowels, the combinations, and the i/o/u endings
// of final ย and ว, long as spelled or short as spoken.
constexpr std::u32string_view kVowelSpellings[] = {
    U"a",   U"aa", U"i",   U"ii", U"ʉ",   U"ʉʉ",  U"u",   U"uu",  U"e",   U"ee",  U"ɛ",   U"ɛɛ",  U"o",
    U"oo",  U"ɔ",  U"ɔɔ",  U"ə",  U"əə",  U"ia",  U"ʉa",  U"ua",  U"ai",  U"aai", U"ao",  U"aao", U"oi",
    U"ooi", U"əi", U"əəi", U"ui", U"uai", U"ʉai", U"ɔi",  U"ɔɔi", U"iu",  U"eo",  U"eeo", U"ɛo",  U"ɛɛo",
    U"iao"};

// Initials: the single consonants, the true clusters, and the clusters loanwords keep.
constexpr std::u32string_view kInitials[] = {
    U"",    U"g",   U"j",   U"dt",  U"d",   U"b",   U"bp",  U"kh",  U"ch",  U"th",  U"ph",  U"s",  U"f",
    U"h",   U"ŋ",   U"y",   U"r",   U"l",   U"w",   U"n",   U"m",   U"gr",  U"gl",  U"gw",  U"khr", U"khl",
    U"khw", U"bpr", U"bpl", U"phr", U"phl", U"dtr", U"thr", U"dr",  U"br",  U"bl",  U"fr",  U"fl"};

// Finals as they sound.
constexpr std::u32string_view kFinals[] = {U"", U"k", U"t", U"p", U"ŋ", U"n", U"m"};

template <std::size_t N>
bool isOneOf(const std::u32string& text, const std::u32string_view (&table)[N]) {
    return std::find(std::begin(table), std::end(table), text) != std::end(table);
}

// A syllable's initial, vowel and final, tone marks left out; the vowel runs from the first
// vowel letter to the last.
struct SyllableParts {
    std::u32string initial, vowel, final;
};

SyllableParts partsOf(const std::u32string& syllable) {
    const auto first = std::find_if(syllable.begin(), syllable.end(), isVowel);
    const auto last = std::find_if(syllable.rbegin(), syllable.rend(), isVowel).base();
    SyllableParts parts;
    for (auto it = syllable.begin(); it < syllable.end(); ++it) {
        if (isToneMark(*it)) continue;
        (it < first ? parts.initial : it < last ? parts.vowel : parts.final) += *it;
    }
    return parts;
}

void checkSyllable(const std::u32string& syllable, std::vector<std::string>& faults) {
    int marks = 0;
    bool hasVowel = false;
    for (std::size_t i = 0; i < syllable.size(); ++i) {
        const char32_t c = syllable[i];
        if (isVowel(c)) hasVowel = true;
        if (!isToneMark(c)) continue;
        ++marks;
        // The mark sits on the first letter of the vowel: after a vowel that itself follows no vowel.
        if (i == 0 || !isVowel(syllable[i - 1]) || (i >= 2 && isVowel(syllable[i - 2]))) {
            faults.push_back("syllable " + quoted(syllable) + " has its tone mark off the first letter of the vowel");
        }
    }
    if (!hasVowel) {
        faults.push_back("syllable " + quoted(syllable) + " has no vowel");
    } else {
        const auto parts = partsOf(syllable);
        const auto fault = [&](const std::string& what) { faults.push_back("syllable " + quoted(syllable) + " " + what); };
        if (!isOneOf(parts.initial, kInitials)) {
            fault("begins with " + quoted(parts.initial) + ", not an initial of the course romanization");
        }
        if (!isOneOf(parts.vowel, kVowelSpellings)) {
            fault("has the vowel " + quoted(parts.vowel) + ", which the course romanization does not write");
        }
        if (!isOneOf(parts.final, kFinals)) fault("ends with " + quoted(parts.final) + ", not a final of the course romanization");
    }
    if (marks > 1) faults.push_back("syllable " + quoted(syllable) + " has " + std::to_string(marks) + " tone marks");
}

}  // namespace

std::u32string codePoints(std::string_view text) {
    glong count = 0;
    std::unique_ptr<gunichar, GFreeDeleter> decoded(
        g_utf8_to_ucs4_fast(text.data(), static_cast<glong>(text.size()), &count));
    return {decoded.get(), decoded.get() + count};
}

std::string utf8(char32_t c) {
    gchar buffer[8];
    const auto length = g_unichar_to_utf8(c, buffer);
    return {buffer, static_cast<std::size_t>(length)};
}

std::string utf8(std::u32string_view text) {
    std::string out;
    for (const auto c : text) out += utf8(c);
    return out;
}

std::string nfd(std::string_view text) { return normalized(text, G_NORMALIZE_NFD); }

bool isThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }

bool isNfc(std::string_view text) { return normalized(text, G_NORMALIZE_NFC) == text; }

bool containsThai(std::string_view text) {
    const auto points = codePoints(text);
    return std::any_of(points.begin(), points.end(), isThai);
}

std::string hygieneFault(std::string_view text) {
    if (!isNfc(text)) return "is not in Unicode NFC";
    for (const auto c : codePoints(text)) {
        if (isZeroWidth(c)) return "contains the zero-width character " + hex(c);
    }
    if (text.find("  ") != std::string_view::npos) return "contains a doubled space";
    return "";
}

std::string untrimmedFault(std::string_view text) {
    if (text.empty()) return "is empty";
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    if (isSpace(text.front()) || isSpace(text.back())) return "has a leading or trailing space";
    return "";
}

bool isDigitAnswer(std::string_view text) {
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == ',' || c == '.' || c == ':';
    });
}

std::vector<std::string> romanizationFaults(std::string_view text, bool allowPunctuation) {
    std::vector<std::string> faults;
    if (text.empty()) return {"is empty"};
    const auto points = codePoints(nfd(text));

    std::vector<char32_t> unknown;
    for (const auto c : points) {
        const bool allowed = isLetter(c) || isToneMark(c) || c == U'-' || c == U' ' ||
                             (allowPunctuation && kPunctuation.find(c) != std::u32string_view::npos);
        if (!allowed && std::find(unknown.begin(), unknown.end(), c) == unknown.end()) unknown.push_back(c);
    }
    for (const auto c : unknown) {
        if (isCombining(c)) {
            faults.push_back("uses the mark " + hex(c) + ", not one of the four tone marks");
        } else {
            faults.push_back("uses \"" + utf8(c) + "\" (" + hex(c) + "), not a letter of the course romanization");
        }
    }
    if (!unknown.empty()) return faults;

    // Words are separated by single spaces; punctuation closes a word.
    std::u32string word;
    std::vector<std::u32string> words;
    for (std::size_t i = 0; i <= points.size(); ++i) {
        if (i == points.size() || points[i] == U' ') {
            words.push_back(word);
            word.clear();
        } else {
            word += points[i];
        }
    }
    for (auto& w : words) {
        if (w.empty()) {
            faults.push_back("has an empty word (a leading, trailing or doubled space)");
            continue;
        }
        while (!w.empty() && kPunctuation.find(w.back()) != std::u32string::npos) w.pop_back();
        if (w.empty()) {
            faults.push_back("has punctuation that follows no word");
            continue;
        }
        if (std::any_of(w.begin(), w.end(), [](char32_t c) { return kPunctuation.find(c) != std::u32string::npos; })) {
            faults.push_back("has punctuation inside the word " + quoted(w));
            continue;
        }
        std::u32string syllable;
        for (std::size_t i = 0; i <= w.size(); ++i) {
            if (i < w.size() && w[i] != U'-') {
                syllable += w[i];
                continue;
            }
            if (syllable.empty()) {
                faults.push_back("has an empty syllable in " + quoted(w) + " (hyphens go only between syllables)");
            } else {
                checkSyllable(syllable, faults);
            }
            syllable.clear();
        }
    }
    return faults;
}

int blankRuns(std::string_view text) {
    int runs = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '_' && (i == 0 || text[i - 1] != '_')) ++runs;
    }
    return runs;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string withoutSpaces(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c != ' ') out += c;
    }
    return out;
}

}  // namespace orvana::content

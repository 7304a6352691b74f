#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orvana::content {

inline constexpr std::array<std::string_view, 17> kPartsOfSpeech{
    "noun",     "verb",      "proper-noun", "adjective",   "adverb", "interjection", "adj_noun", "classifier", "numeral",
    "pronoun",  "particle",  "conjunction", "preposition", "phrase", "prefix",       "proverb",  "abbrev"};

inline constexpr std::array<std::string_view, 16> kSenseTags{
    "colloquial", "formal",  "polite",   "informal", "slang",  "dated",  "literary", "royal",
    "religious",  "vulgar",  "derogatory", "regional", "written", "spoken", "loanword", "abbreviation"};

struct DictionaryExample {
    std::string text;  // Thai
    std::string translation;
};

struct DictionarySense {
    std::string translation;
    std::string definition;
    std::vector<DictionaryExample> examples;
    std::vector<std::string> tags;
    std::vector<std::string> topics;
};

struct SourceEntry {
    std::string place;  // "<file>: entry N (word, pos)", the start of every message about it
    std::string word;
    std::string partOfSpeech;
    std::vector<std::string> romanizations;  // as written; the course fills in its own words' romanization
    std::vector<DictionarySense> senses;
    std::vector<std::string> classifiers;
    std::vector<std::string> synonyms;
    std::vector<std::string> antonyms;
    std::vector<std::string> usageNotes;
};

// The dated edition the entries belong to: `builtAt` comes from it, never from the clock.
struct DictionaryEdition {
    int revision = 0;
    std::string date;  // YYYY-MM-DD
};

struct DictionarySources {
    DictionaryEdition edition;
    std::vector<SourceEntry> entries;  // files in name order, entries in file order
};

// Reads <directory>/edition.json and every <directory>/entries/*.json, checking each entry on its
// own. Adds one message per fault, naming the file, the entry and the field.
DictionarySources readDictionarySources(const std::filesystem::path& directory, std::vector<std::string>& problems);

}  // namespace orvana::content

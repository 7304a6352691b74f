#include "dictionary_source.hpp"

#include "build_files.hpp"
#include "lesson_text.hpp"
#include "text_rules.hpp"

#include <glib.h>

#include <algorithm>
#include <map>
#include <regex>

namespace orvana::content {

namespace fs = std::filesystem;

namespace {

using Keys = std::initializer_list<std::string_view>;

bool contains(Keys keys, std::string_view key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

template <std::size_t N>
bool isOneOf(const std::array<std::string_view, N>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <std::size_t N>
std::string listed(const std::array<std::string_view, N>& list) {
    std::string out;
    for (const auto item : list) out += (out.empty() ? "" : ", ") + std::string(item);
    return out;
}

// Checks the values of one file; every message starts with the place of what it checks.
class EntryChecker {
public:
    EntryChecker(std::string place, std::vector<std::string>& problems) : place_(std::move(place)), problems_(problems) {}

    void problem(const std::string& field, const std::string& what) {
        problems_.push_back(place_ + (field.empty() ? "" : ", " + field) + ": " + what);
    }

    // Reports a non-object, missing required keys and unknown keys.
    bool shape(const std::string& field, const Json& value, Keys required, Keys optional) {
        if (!value.is_object()) {
            problem(field, "must be an object");
            return false;
        }
        const std::string prefix = field.empty() ? "" : field + ".";
        for (const auto key : required) {
            if (!value.contains(std::string(key))) problem(prefix + std::string(key), "is missing");
        }
        for (const auto& [key, _] : value.items()) {
            if (!contains(required, key) && !contains(optional, key)) problem(field, "has an unknown key \"" + key + "\"");
        }
        return true;
    }

    // A trimmed, clean, non-empty string, or "" after reporting what is wrong.
    std::string text(const std::string& field, const Json* value) {
        if (!value) return "";
        if (!value->is_string()) {
            problem(field, "must be a string");
            return "";
        }
        const auto& s = value->get_ref<const std::string&>();
        if (auto fault = untrimmedFault(s); !fault.empty()) {
            problem(field, fault);
            return "";
        }
        if (auto fault = hygieneFault(s); !fault.empty()) {
            problem(field, fault);
            return "";
        }
        return s;
    }

    std::string thai(const std::string& field, const Json* value) {
        auto s = text(field, value);
        if (!s.empty() && !containsThai(s)) {
            problem(field, "\"" + s + "\" holds no Thai script");
            return "";
        }
        return s;
    }

    std::vector<std::string> list(const std::string& field, const Json* value, bool isThai) {
        std::vector<std::string> out;
        if (!value) return out;
        if (!value->is_array()) {
            problem(field, "must be an array");
            return out;
        }
        for (std::size_t i = 0; i < value->size(); ++i) {
            const auto where = field + "[" + std::to_string(i) + "]";
            const auto s = isThai ? thai(where, &(*value)[i]) : text(where, &(*value)[i]);
            if (!s.empty()) out.push_back(s);
        }
        return out;
    }

    // One romanization or an array of them, the usual one first.
    std::vector<std::string> romanizations(const Json* value) {
        if (!value) return {};
        const bool several = value->is_array();
        if (several && value->empty()) problem("romanization", "is an empty array");
        const auto texts = several ? list("romanization", value, false) : std::vector{text("romanization", value)};
        std::vector<std::string> out;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const auto where = several ? "romanization[" + std::to_string(i) + "]" : std::string("romanization");
            if (texts[i].empty()) continue;
            if (std::find(out.begin(), out.end(), texts[i]) != out.end()) {
                problem(where, "repeats \"" + texts[i] + "\"");
                continue;
            }
            const auto faults = romanizationFaults(texts[i], false);
            for (const auto& fault : faults) problem(where, fault);
            if (faults.empty()) out.push_back(texts[i]);
        }
        return out;
    }

    std::vector<DictionarySense> senses(const Json* value) {
        std::vector<DictionarySense> out;
        if (!value) return out;
        if (!value->is_array() || value->empty()) {
            problem("senses", "must be an array of at least one sense");
            return out;
        }
        for (std::size_t i = 0; i < value->size(); ++i) {
            const auto field = "senses[" + std::to_string(i) + "]";
            const Json& sense = (*value)[i];
            if (!shape(field, sense, {"translation", "definition"}, {"examples", "tags", "topics"})) continue;
            DictionarySense checked;
            checked.translation = text(field + ".translation", member(sense, "translation"));
            checked.definition = text(field + ".definition", member(sense, "definition"));
            checked.examples = examples(field + ".examples", member(sense, "examples"));
            checked.tags = list(field + ".tags", member(sense, "tags"), false);
            for (const auto& tag : checked.tags) {
                if (!isOneOf(kSenseTags, tag)) problem(field + ".tags", "has \"" + tag + "\", not one of " + listed(kSenseTags));
            }
            checked.topics = list(field + ".topics", member(sense, "topics"), false);
            out.push_back(std::move(checked));
        }
        return out;
    }

    static const Json* member(const Json& object, const char* key) {
        const auto found = object.find(key);
        return found == object.end() ? nullptr : &*found;
    }

private:
    std::string place_;
    std::vector<std::string>& problems_;

    std::vector<DictionaryExample> examples(const std::string& field, const Json* value) {
        std::vector<DictionaryExample> out;
        if (!value) return out;
        if (!value->is_array()) {
            problem(field, "must be an array");
            return out;
        }
        for (std::size_t i = 0; i < value->size(); ++i) {
            const auto where = field + "[" + std::to_string(i) + "]";
            const Json& example = (*value)[i];
            if (!shape(where, example, {"text", "translation"}, {})) continue;
            out.push_back({thai(where + ".text", member(example, "text")),
                           text(where + ".translation", member(example, "translation"))});
        }
        return out;
    }
};

std::string describeEntry(const Json& entry) {
    if (!entry.is_object()) return "";
    const auto word = entry.find("word");
    const auto pos = entry.find("pos");
    if (word == entry.end() || !word->is_string()) return "";
    std::string out = " (" + word->get<std::string>();
    if (pos != entry.end() && pos->is_string()) out += ", " + pos->get<std::string>();
    return out + ")";
}

void readEntry(const std::string& file, std::size_t number, const Json& json, DictionarySources& sources,
               std::vector<std::string>& problems) {
    SourceEntry entry;
    entry.place = file + ": entry " + std::to_string(number) + describeEntry(json);
    EntryChecker check(entry.place, problems);
    if (!check.shape("", json, {"word", "pos", "senses"},
                     {"romanization", "classifiers", "synonyms", "antonyms", "usageNotes"})) {
        return;
    }
    entry.word = check.thai("word", EntryChecker::member(json, "word"));
    entry.partOfSpeech = check.text("pos", EntryChecker::member(json, "pos"));
    if (!entry.partOfSpeech.empty() && !isOneOf(kPartsOfSpeech, entry.partOfSpeech)) {
        check.problem("pos", "is \"" + entry.partOfSpeech + "\", not one of " + listed(kPartsOfSpeech));
        entry.partOfSpeech.clear();
    }
    entry.romanizations = check.romanizations(EntryChecker::member(json, "romanization"));
    entry.senses = check.senses(EntryChecker::member(json, "senses"));
    entry.classifiers = check.list("classifiers", EntryChecker::member(json, "classifiers"), true);
    entry.synonyms = check.list("synonyms", EntryChecker::member(json, "synonyms"), true);
    entry.antonyms = check.list("antonyms", EntryChecker::member(json, "antonyms"), true);
    entry.usageNotes = check.list("usageNotes", EntryChecker::member(json, "usageNotes"), false);
    // Later rules pair entries by word and part of speech, so only entries with both go on.
    if (!entry.word.empty() && !entry.partOfSpeech.empty()) sources.entries.push_back(std::move(entry));
}

void readEntryFile(const fs::path& path, DictionarySources& sources, std::vector<std::string>& problems) {
    const std::string file = path.string();
    Json json;
    try {
        json = Json::parse(readText(path));
    } catch (const Json::parse_error& error) {
        problems.push_back(file + ": not valid JSON (" + error.what() + ")");
        return;
    }
    if (!json.is_array()) {
        problems.push_back(file + ": must be a JSON array of entries");
        return;
    }
    for (std::size_t i = 0; i < json.size(); ++i) readEntry(file, i + 1, json[i], sources, problems);
}

bool isCalendarDate(const std::string& text) {
    static const std::regex pattern("(\\d{4})-(\\d{2})-(\\d{2})");
    std::smatch parts;
    if (!std::regex_match(text, parts, pattern)) return false;
    return g_date_valid_dmy(static_cast<GDateDay>(std::stoi(parts[3])), static_cast<GDateMonth>(std::stoi(parts[2])),
                            static_cast<GDateYear>(std::stoi(parts[1])));
}

DictionaryEdition readEdition(const fs::path& path, std::vector<std::string>& problems) {
    DictionaryEdition edition;
    const std::string file = path.string();
    if (!fs::exists(path)) {
        problems.push_back(file + ": is missing; it dates the dictionary's edition ({\"revision\": 1, \"date\": \"YYYY-MM-DD\"})");
        return edition;
    }
    Json json;
    try {
        json = Json::parse(readText(path));
    } catch (const Json::parse_error& error) {
        problems.push_back(file + ": not valid JSON (" + error.what() + ")");
        return edition;
    }
    EntryChecker check(file, problems);
    if (!check.shape("", json, {"revision", "date"}, {})) return edition;
    if (const auto* revision = EntryChecker::member(json, "revision")) {
        if (revision->is_number_integer() && revision->get<long long>() >= 1 && revision->get<long long>() <= 1'000'000) {
            edition.revision = revision->get<int>();
        } else {
            check.problem("revision", "must be a whole number from 1");
        }
    }
    const auto date = check.text("date", EntryChecker::member(json, "date"));
    if (isCalendarDate(date)) {
        edition.date = date;
    } else if (!date.empty()) {
        check.problem("date", "\"" + date + "\" is not a calendar date written YYYY-MM-DD");
    }
    return edition;
}

// One entry holds every sense of a word in one part of speech.
void checkPairs(const std::vector<SourceEntry>& entries, std::vector<std::string>& problems) {
    std::map<std::pair<std::string, std::string>, const SourceEntry*> seen;
    for (const auto& entry : entries) {
        const auto [earlier, fresh] = seen.emplace(std::pair(entry.word, entry.partOfSpeech), &entry);
        if (!fresh) {
            problems.push_back(entry.place + ": repeats the word and part of speech of " + earlier->second->place +
                               "; put every sense of the pair in one entry");
        }
    }
}

}  // namespace

DictionarySources readDictionarySources(const fs::path& directory, std::vector<std::string>& problems) {
    DictionarySources sources;
    sources.edition = readEdition(directory / "edition.json", problems);
    std::vector<fs::path> files;
    if (fs::is_directory(directory / "entries")) {
        for (const auto& entry : fs::directory_iterator(directory / "entries")) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& path : files) readEntryFile(path, sources, problems);
    checkPairs(sources.entries, problems);
    return sources;
}

}  // namespace orvana::content

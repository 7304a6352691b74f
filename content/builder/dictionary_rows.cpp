#include "dictionary_rows.hpp"

#include "build_files.hpp"
#include "search_text.hpp"
#include "text_rules.hpp"
#include "thai_tones.hpp"

#include <glib.h>

#include <algorithm>
#include <map>
#include <memory>

namespace orvana::content {

namespace {

// Senses with these tags are left out of the short gloss when the entry has others: a word met
// in running text is most likely meant in its everyday sense.
constexpr std::array<std::string_view, 8> kMarkedTags{"dated",    "literary", "royal",  "religious",
                                                      "regional", "slang",    "vulgar", "derogatory"};

std::string folded(const std::string& text) {
    const std::unique_ptr<gchar, decltype(&g_free)> result(g_utf8_casefold(text.c_str(), static_cast<gssize>(text.size())),
                                                           g_free);
    return result.get();
}

// The texts in order, leaving out any equal to an earlier one apart from letter case.
std::vector<std::string> withoutRepeats(const std::vector<std::string>& texts) {
    std::vector<std::string> out;
    std::vector<std::string> seen;
    for (const auto& text : texts) {
        auto key = folded(text);
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(std::move(key));
        out.push_back(text);
    }
    return out;
}

std::string joined(const std::vector<std::string>& texts, std::string_view separator) {
    std::string out;
    for (const auto& text : texts) out += (out.empty() ? "" : std::string(separator)) + text;
    return out;
}

bool isMarked(const DictionarySense& sense) {
    return std::any_of(sense.tags.begin(), sense.tags.end(), [](const std::string& tag) {
        return std::find(kMarkedTags.begin(), kMarkedTags.end(), tag) != kMarkedTags.end();
    });
}

std::vector<std::string> glosses(const std::vector<DictionarySense>& senses) {
    const bool anyPlain = !std::all_of(senses.begin(), senses.end(), isMarked);
    std::vector<std::string> out;
    for (const auto& sense : senses) {
        if (!anyPlain || !isMarked(sense)) out.push_back(sense.translation);
    }
    return withoutRepeats(out);
}

Json wordList(const std::vector<std::string>& words, const char* key) {
    Json list = Json::array();
    for (const auto& word : words) list.push_back(Json{{key, word}});
    return list;
}

Json stringList(const std::vector<std::string>& texts) {
    Json list = Json::array();
    for (const auto& text : texts) list.push_back(text);
    return list;
}

Json payloadOf(const SourceEntry& entry, const std::string& id) {
    Json payload = Json::object();
    payload["id"] = id;
    payload["word"] = entry.word;
    payload["partOfSpeech"] = entry.partOfSpeech;
    payload["locale"] = "en";
    Json pronunciations = Json::array();
    for (const auto& romanization : entry.romanizations) {
        pronunciations.push_back(Json{{"romanization", romanization}, {"syllableTones", syllableTones(romanization)}});
    }
    payload["pronunciations"] = std::move(pronunciations);
    Json senses = Json::array();
    for (std::size_t i = 0; i < entry.senses.size(); ++i) {
        const auto& source = entry.senses[i];
        Json sense = Json::object();
        sense["id"] = id + "-s" + std::to_string(i + 1);
        sense["translation"] = source.translation;
        sense["definition"] = source.definition;
        if (!source.tags.empty()) sense["tags"] = stringList(source.tags);
        if (!source.topics.empty()) sense["topics"] = stringList(source.topics);
        if (!source.examples.empty()) {
            Json examples = Json::array();
            for (const auto& example : source.examples) {
                examples.push_back(Json{{"text", example.text}, {"translation", example.translation}});
            }
            sense["examples"] = std::move(examples);
        }
        senses.push_back(std::move(sense));
    }
    payload["senses"] = std::move(senses);
    if (!entry.synonyms.empty()) payload["synonyms"] = wordList(entry.synonyms, "word");
    if (!entry.antonyms.empty()) payload["antonyms"] = wordList(entry.antonyms, "word");
    if (!entry.classifiers.empty()) payload["classifiers"] = wordList(entry.classifiers, "classifier");
    if (!entry.usageNotes.empty()) payload["usageNotes"] = stringList(entry.usageNotes);
    return payload;
}

}  // namespace

std::string entryId(std::string_view word, std::string_view partOfSpeech) {
    // No part of speech contains a tab, so each pair has its own digest input.
    return "th-" + sha256Hex(std::string(partOfSpeech) + "\t" + std::string(word)).substr(0, 20);
}

std::string syllableTones(std::string_view romanization) {
    std::string out;
    for (const auto tone : writtenTones(romanization)) out += (out.empty() ? "" : "-") + std::string(toneName(tone));
    return out;
}

std::vector<DictionaryRow> dictionaryRows(const std::vector<SourceEntry>& entries) {
    std::vector<DictionaryRow> rows;
    std::map<std::string, int> entriesOfWord;
    for (const auto& entry : entries) {
        DictionaryRow row;
        row.id = entryId(entry.word, entry.partOfSpeech);
        row.word = entry.word;
        row.partOfSpeech = entry.partOfSpeech;
        row.romanization = joined(entry.romanizations, " / ");
        std::vector<std::string> translations;
        std::string prose;
        for (const auto& sense : entry.senses) {
            translations.push_back(sense.translation);
            prose += (prose.empty() ? "" : "\n") + sense.translation + "\n" + sense.definition;
        }
        row.translation = joined(withoutRepeats(translations), "; ");
        row.payload = payloadOf(entry, row.id);
        row.wordNorm = normalizeSearchText(row.word);
        row.romanNorm = normalizeSearchText(row.romanization);
        row.compactNorm = compactSearchText(row.romanNorm);
        row.proseNorm = normalizeSearchText(prose);
        row.gloss = joined(glosses(entry.senses), "\n");
        // Entries of one headword are shown in source order: authors put the commonest first.
        row.headwordRank = entriesOfWord[entry.word]++;
        rows.push_back(std::move(row));
    }
    std::sort(rows.begin(), rows.end(), [](const DictionaryRow& a, const DictionaryRow& b) { return a.id < b.id; });
    return rows;
}

}  // namespace orvana::content

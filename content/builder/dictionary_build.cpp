#include "dictionary_build.hpp"

#include "build_files.hpp"
#include "dictionary_files.hpp"

#include <algorithm>
#include <cstdio>
#include <set>

namespace orvana::content {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "ov-dictionary-";
constexpr const char* kCoverageFile = "dictionary-coverage.txt";

struct Counts {
    std::size_t words = 0, senses = 0, examples = 0, alternatePronunciations = 0;
};

Counts countsOf(const std::vector<DictionaryRow>& rows) {
    Counts counts;
    std::set<std::string> words;
    for (const auto& row : rows) {
        words.insert(row.word);
        const auto& senses = row.payload.at("senses");
        counts.senses += senses.size();
        for (const auto& sense : senses) counts.examples += sense.value("examples", Json::array()).size();
        counts.alternatePronunciations += row.payload.at("pronunciations").size() > 1;
    }
    counts.words = words.size();
    return counts;
}

// The dataset description stored in the full database.
Json metadataOf(const CheckedDictionary& dictionary) {
    const auto& rows = dictionary.rows;
    const auto counts = countsOf(rows);
    const auto& coverage = dictionary.coverage;
    std::string payloads;
    for (const auto& row : rows) payloads += row.payload.dump() + "\n";

    Json metadata = Json::object();
    metadata["name"] = "Orvana Dictionary";
    metadata["schemaVersion"] = 1;
    metadata["status"] = coverage.missing.empty() ? "complete" : "incomplete";
    metadata["locales"] = Json::array({"en"});
    metadata["license"] = "CC-BY-SA-4.0";
    metadata["licenseUrl"] = "https://creativecommons.org/licenses/by-sa/4.0/";
    metadata["attribution"] =
        "The Orvana Dictionary is a Thai–English learner's dictionary written for Orvana by its authors, from their "
        "own knowledge of Thai. Its romanization is the one the Orvana course teaches. It is licensed under the "
        "Creative Commons Attribution-ShareAlike 4.0 International licence (CC BY-SA 4.0).";
    metadata["coverage"] = Json{{"entries", rows.size()},
                                {"words", counts.words},
                                {"senses", counts.senses},
                                {"examples", counts.examples},
                                {"entriesWithAlternatePronunciations", counts.alternatePronunciations},
                                {"courseWords", coverage.courseWords},
                                {"courseWordsWithEntries", coverage.courseWords - coverage.missing.size()}};
    metadata["revision"] = dictionary.edition.revision;
    metadata["builtAt"] = dictionary.edition.date + "T00:00:00Z";
    // The edition and a digest of the entries themselves, whatever files they were written in.
    metadata["version"] = std::to_string(dictionary.edition.revision) + "-" + sha256Hex(payloads).substr(0, 12);
    metadata["packagedLocale"] = "en";
    return metadata;
}

// A file written under a working name; its final name carries the version.
struct Built {
    std::string kind;  // the name before the version
    std::string ending;
    fs::path working;
    DictionaryAsset asset;
};

Built writeJsonFile(const fs::path& output, const std::string& kind, const std::string& text) {
    const auto working = output / (kind + ".json.building");
    writeText(working, text);
    return {kind, ".json", working, {"", text.size(), sha256Hex(text)}};
}

void removeStaleFiles(const fs::path& output, const std::vector<Built>& current) {
    for (const auto& entry : fs::directory_iterator(output)) {
        const auto name = entry.path().filename().string();
        if (!name.starts_with(kPrefix)) continue;
        const bool keep = std::any_of(current.begin(), current.end(), [&](const Built& file) {
            return name == file.asset.name + file.ending;
        });
        if (!keep) fs::remove(entry.path());
    }
}

// "tones agree in 9 of 9 checked pronunciations (100.0%, 1 not checked)"
std::string toneSummary(const ToneAgreement& tones) {
    const auto checked = tones.agree + tones.disagree;
    char share[16];
    std::snprintf(share, sizeof share, "%.1f%%", checked == 0 ? 100.0 : 100.0 * tones.agree / checked);
    return "tones agree in " + std::to_string(tones.agree) + " of " + std::to_string(checked) +
           " checked pronunciations (" + share + ", " + std::to_string(tones.unparsed) + " not checked)";
}

std::string coverageReport(const DictionaryReport& report, const std::string& version) {
    const auto& coverage = report.coverage;
    std::string out = "Dictionary coverage\n\n";
    out += "Entries: " + std::to_string(report.entries) + "\n";
    out += "Course words with an entry: " + std::to_string(coverage.courseWords - coverage.missing.size()) + " of " +
           std::to_string(coverage.courseWords) + "\n";
    out += "Tone check: " + toneSummary(report.tones.agreement) + "\n";
    out += "Dataset version: " + version + "\n\n";
    out += "Course words without an entry (" + std::to_string(coverage.missing.size()) + "):\n";
    for (const auto& word : coverage.missing) out += "  " + word + "\n";
    out += "\nPronunciations whose tones the spelling does not give, not checked (" +
           std::to_string(report.tones.unparsed.size()) + "):\n";
    for (const auto& line : report.tones.unparsed) out += "  " + line + "\n";
    return out;
}

}  // namespace

CheckedDictionary checkDictionary(const fs::path& directory, const std::vector<SourceLesson>& lessons,
                                  bool requireComplete, std::vector<std::string>& problems) {
    auto sources = readDictionarySources(directory, problems);
    CheckedDictionary dictionary;
    dictionary.edition = sources.edition;
    dictionary.coverage = applyCourse(sources.entries, courseWords(lessons), requireComplete, problems);
    dictionary.tones = checkDictionaryTones(sources.entries, problems);
    dictionary.rows = dictionaryRows(sources.entries);
    return dictionary;
}

DictionaryReport writeDictionary(const CheckedDictionary& dictionary, const fs::path& output) {
    fs::create_directories(output);
    std::vector<Built> built;
    {
        const std::string kind = std::string(kPrefix) + "en";
        const auto working = output / (kind + ".db.building");
        writeDictionaryDatabase(working, dictionary.rows, metadataOf(dictionary));
        const auto bytes = readText(working);
        built.push_back({kind, "SQLite.db", working, {"", bytes.size(), sha256Hex(bytes)}});
    }
    built.push_back(writeJsonFile(output, std::string(kPrefix) + "search-en", searchRowsJson(dictionary.rows)));
    const auto buckets = detailBucketsJson(dictionary.rows);
    for (std::size_t i = 0; i < buckets.size(); ++i) {
        built.push_back(writeJsonFile(output, std::string(kPrefix) + "details-" + kShardDigits[i] + "-en", buckets[i]));
    }

    // The dataset version covers every built file, so any change gives every file a new name.
    std::string digests;
    for (const auto& file : built) digests += file.kind + " " + file.asset.sha256 + "\n";
    const std::string version = sha256Hex(digests).substr(0, 16);
    for (auto& file : built) {
        file.asset.name = file.kind + "-" + version;
        fs::rename(file.working, output / (file.asset.name + file.ending));
    }
    removeStaleFiles(output, built);

    DictionaryReport report;
    report.database = output / (built[0].asset.name + built[0].ending);
    report.manifest.version = version;
    report.manifest.search = built[1].asset;
    for (std::size_t i = 2; i < built.size(); ++i) report.manifest.details.push_back(built[i].asset);
    report.entries = dictionary.rows.size();
    report.coverage = dictionary.coverage;
    report.tones = dictionary.tones;
    writeIfChanged(output / kCoverageFile, coverageReport(report, version));
    return report;
}

std::string dictionarySummary(const DictionaryReport& report, const fs::path& output) {
    const auto& coverage = report.coverage;
    return "dictionary: " + std::to_string(report.entries) + " entries, " +
           std::to_string(coverage.courseWords - coverage.missing.size()) + " of " + std::to_string(coverage.courseWords) +
           " course words, " + toneSummary(report.tones.agreement) + ", version " + report.manifest.version + "; see " + (output / kCoverageFile).string() + "\n";
}

}  // namespace orvana::content

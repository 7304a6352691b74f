#include "dictionary_course.hpp"

#include <algorithm>
#include <set>

namespace orvana::content {

namespace {

const std::string* stringMember(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get_ptr<const std::string*>() : nullptr;
}

// Words of the course that, in another part of speech, are another word said otherwise: their
// entries state their own romanization, which the course does not use. Each row is checked by a
// reviewer who reads Thai; keep it to true homographs, never a second opinion on the course.
struct Homograph {
    std::string_view word;
    std::string_view partOfSpeech;
    std::string_view romanization;
};
constexpr Homograph kHomographs[] = {
    {"ไหม", "noun", "mǎi"},   // silk; the course's ไหม is the question particle, mái
    {"เขา", "noun", "khǎo"},  // horn; hill: the course's เขา is the pronoun, kháo
};

bool isHomograph(const SourceEntry& entry, std::string_view romanization) {
    return std::any_of(std::begin(kHomographs), std::end(kHomographs), [&](const Homograph& homograph) {
        return homograph.word == entry.word && homograph.partOfSpeech == entry.partOfSpeech &&
               homograph.romanization == romanization;
    });
}

std::string quotedList(const std::vector<std::string>& texts) {
    std::string out;
    for (const auto& text : texts) out += (out.empty() ? "\"" : ", \"") + text + "\"";
    return out;
}

}  // namespace

std::map<std::string, CourseWord> courseWords(const std::vector<SourceLesson>& lessons) {
    std::map<std::string, CourseWord> words;
    for (const auto& lesson : lessons) {
        const auto vocabulary = lesson.json.find("vocabulary");
        if (vocabulary == lesson.json.end() || !vocabulary->is_array()) continue;
        for (const auto& item : *vocabulary) {
            const auto* thai = stringMember(item, "thai");
            const auto* phonetic = stringMember(item, "phonetic");
            if (!thai || !phonetic) continue;
            auto& word = words.try_emplace(*thai, CourseWord{{}, lesson.file, lesson.id.text(), words.size()}).first->second;
            auto& romanizations = word.romanizations;
            if (std::find(romanizations.begin(), romanizations.end(), *phonetic) == romanizations.end()) {
                romanizations.push_back(*phonetic);
            }
        }
    }
    return words;
}

CourseCoverage applyCourse(std::vector<SourceEntry>& entries, const std::map<std::string, CourseWord>& words,
                           bool requireComplete, std::vector<std::string>& problems) {
    std::set<std::string> covered;
    for (auto& entry : entries) {
        const auto word = words.find(entry.word);
        if (word == words.end()) {
            if (entry.romanizations.empty()) {
                problems.push_back(entry.place + ", romanization: is missing; only the course's own words leave it out");
            }
            continue;
        }
        covered.insert(entry.word);
        const auto& course = word->second.romanizations;
        if (entry.romanizations.empty()) {
            entry.romanizations = course;
            continue;
        }
        // Naming some of the course's romanizations picks those that fit this entry's sense; a
        // listed homograph names its own.
        for (const auto& romanization : entry.romanizations) {
            if (std::find(course.begin(), course.end(), romanization) != course.end() || isHomograph(entry, romanization)) {
                continue;
            }
            problems.push_back(entry.place + ", romanization: \"" + romanization + "\" is not how the course writes " +
                               entry.word + " (" + quotedList(course) + ", lesson " + word->second.lessonId +
                               "); leave it out and the course's is used, unless this is a reviewed homograph");
        }
    }

    std::vector<const std::pair<const std::string, CourseWord>*> missing;
    for (const auto& word : words) {
        if (!covered.contains(word.first)) missing.push_back(&word);
    }
    std::sort(missing.begin(), missing.end(), [](auto a, auto b) { return a->second.order < b->second.order; });
    CourseCoverage coverage{words.size(), {}};
    for (const auto* word : missing) {
        const auto& [thai, course] = *word;
        coverage.missing.push_back(thai + " (lesson " + course.lessonId + ")");
        if (requireComplete) {
            problems.push_back(course.lessonFile + ": lesson " + course.lessonId + ", vocabulary word " + thai +
                               ": has no dictionary entry");
        }
    }
    return coverage;
}

}  // namespace orvana::content

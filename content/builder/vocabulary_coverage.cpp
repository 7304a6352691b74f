#include "vocabulary_coverage.hpp"

#include "exercise_text.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace orvana::content {

namespace {

struct Word {
    std::string text;
    bool taught;
};

std::vector<std::string> texts(const std::vector<Word>& words) {
    std::vector<std::string> out;
    for (const auto& word : words) out.push_back(word.text);
    return out;
}

class Taught {
public:
    void add(const std::string& entry) {
        const auto letters = thaiLetters(entry);
        longest_ = std::max(longest_, letters.size());
        entries_.insert(letters);
    }

    std::size_t longest() const { return longest_; }

    bool contains(const std::string& word) const { return entries_.contains(word); }

    // Whether the word is taught, or is made of taught entries only (แม่บ้าน from แม่ and บ้าน).
    bool covers(const std::string& word) const {
        if (contains(word)) return true;
        std::vector<bool> reachable(word.size() + 1);
        reachable[0] = true;
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (!reachable[i]) continue;
            for (std::size_t j = i + 1; j <= word.size(); ++j) {
                if (!reachable[j] && entries_.contains(word.substr(i, j - i))) reachable[j] = true;
            }
        }
        return reachable[word.size()];
    }

private:
    std::set<std::string> entries_;
    std::size_t longest_ = 0;
};

// The lesson's reading of libthai's words: runs joined into taught entries so that the fewest
// words stay untaught, and then the fewest words remain.
std::vector<Word> lessonWords(const std::vector<std::string>& pieces, const Taught& taught) {
    struct Best {
        std::size_t untaught, words, from;
        bool known;
    };
    const std::size_t n = pieces.size();
    std::vector<Best> best(n + 1, {n + 1, n + 1, 0, false});
    best[0] = {0, 0, 0, true};
    for (std::size_t i = 0; i < n; ++i) {
        std::string run;
        for (std::size_t j = i + 1; j <= n; ++j) {
            run += pieces[j - 1];
            const bool single = j == i + 1;
            if (!single && run.size() > taught.longest()) break;
            const bool known = single ? taught.covers(run) : taught.contains(run);
            if (!single && !known) continue;
            const Best candidate{best[i].untaught + (known ? 0 : 1), best[i].words + 1, i, known};
            if (std::tie(candidate.untaught, candidate.words) < std::tie(best[j].untaught, best[j].words)) {
                best[j] = candidate;
            }
        }
    }
    std::vector<Word> words;
    for (std::size_t j = n; j > 0; j = best[j].from) {
        std::string text;
        for (std::size_t k = best[j].from; k < j; ++k) text += pieces[k];
        words.push_back({text, best[j].known});
    }
    std::reverse(words.begin(), words.end());
    return words;
}

}  // namespace

CoverageReview reviewCoverage(const std::vector<SourceLesson>& lessons, const Syllabus& syllabus,
                              const ThaiWordBreaker& breaker, Severity practiceSeverity) {
    // Where each entry is first taught, to tell "taught later" from "taught nowhere".
    std::map<std::string, std::string> firstTaught;
    for (const auto& lesson : lessons) {
        for (const auto& entry : lesson.json.at("vocabulary")) {
            firstTaught.emplace(thaiLetters(entry.at("thai").get<std::string>()), lesson.id.text());
        }
    }

    CoverageReview review;
    Taught taught;
    for (const auto& lesson : lessons) {
        const auto id = lesson.id.text();
        for (const auto& entry : lesson.json.at("vocabulary")) taught.add(entry.at("thai").get<std::string>());

        std::vector<std::vector<std::string>> read;
        std::set<std::string> noted;
        for (const auto& exercise : exerciseTexts(lesson.json)) {
            const auto words = lessonWords(breaker.words(exercise.text), taught);
            read.push_back(texts(words));
            for (const auto& word : words) {
                if (word.taught || !noted.insert(word.text).second) continue;
                const auto later = firstTaught.find(word.text);
                const auto status = later == firstTaught.end() ? std::string("no lesson teaches it")
                                                               : "it is taught later, in " + later->second;
                review.findings.push_back({id, "untaught", Severity::Note,
                                           exercise.where + " \"" + exercise.text + "\": \"" + word.text +
                                               "\" is untaught; " + status});
            }
        }
        review.untaughtWords += noted.size();

        const auto found = [&](const std::string& entry) {
            const auto spelled = thaiLetters(entry);
            return std::any_of(read.begin(), read.end(), [&](const auto& words) { return spellsRun(words, spelled); });
        };
        LessonCoverage coverage{id};
        if (const auto keyWords = syllabus.keyWords.find(id); keyWords != syllabus.keyWords.end()) {
            for (const auto& keyWord : keyWords->second) {
                ++coverage.keyWords;
                if (found(keyWord)) {
                    ++coverage.keyWordsPractised;
                    continue;
                }
                ++review.keyWordsWithoutPractice;
                review.findings.push_back({id, "practice", practiceSeverity,
                                           "key word \"" + keyWord + "\" appears in none of the lesson's exercises"});
            }
        }
        for (const auto& entry : lesson.json.at("vocabulary")) {
            ++coverage.vocabulary;
            if (found(entry.at("thai").get<std::string>())) ++coverage.vocabularyPractised;
        }
        review.lessons.push_back(coverage);
    }
    return review;
}

}  // namespace orvana::content

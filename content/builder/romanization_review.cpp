#include "romanization_review.hpp"

#include "text_rules.hpp"
#include "thai_tones.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace orvana::content {

namespace {

// Longest vocabulary entry, in libthai words, looked for inside a longer text.
constexpr std::size_t kLongestEntry = 12;

// Thai texts with a second romanization in use beside the everyday one, each for its own reason.
struct SpokenForm {
    std::string_view thai;
    std::string_view romanization;
};
constexpr SpokenForm kSpokenForms[] = {
    {"ไหม", "mǎi"},  // the written tone, taught beside the everyday mái
};

// A Thai text and its romanization somewhere in a lesson.
struct Romanized {
    const SourceLesson* lesson;
    std::string where;
    std::string thai;
    std::string romanization;
};

std::vector<Romanized> romanizedTexts(const std::vector<SourceLesson>& lessons) {
    std::vector<Romanized> texts;
    for (const auto& lesson : lessons) {
        const auto& vocabulary = lesson.json.at("vocabulary");
        for (std::size_t i = 0; i < vocabulary.size(); ++i) {
            const auto thai = vocabulary[i].at("thai").get<std::string>();
            texts.push_back({&lesson, "vocabulary entry " + std::to_string(i + 1) + " (" + thai + ")", thai,
                             vocabulary[i].at("phonetic").get<std::string>()});
        }
        if (const auto block = lesson.json.find("listeningSpeaking"); block != lesson.json.end()) {
            texts.push_back({&lesson, "listeningSpeaking.phoneticPrompt", block->at("speakingPrompt").get<std::string>(),
                             block->at("phoneticPrompt").get<std::string>()});
        }
        if (const auto phonetics = lesson.json.find("worksheetPhonetics"); phonetics != lesson.json.end()) {
            for (const auto& [thai, annotation] : phonetics->items()) {
                texts.push_back({&lesson, "worksheetPhonetics[\"" + thai + "\"]", thai,
                                 annotation.at("romanization").get<std::string>()});
            }
        }
    }
    return texts;
}

// A romanized syllable and what joins it to the one before: '-' inside a word, ' ' between words.
struct Syllable {
    std::string text;
    char joint;
};

std::vector<Syllable> syllablesOf(std::string_view romanization) {
    std::vector<Syllable> out;
    for (const auto& word : split(romanization, ' ')) {
        char joint = ' ';
        for (auto piece : split(word, '-')) {
            while (!piece.empty() && std::string_view(".,?!").find(piece.back()) != std::string_view::npos) piece.pop_back();
            if (!piece.empty()) out.push_back({piece, joint});
            joint = '-';
        }
    }
    return out;
}

std::string withoutToneMarks(std::string_view syllable) {
    std::u32string kept;
    for (const auto c : codePoints(nfd(syllable))) {
        if (c < 0x0300 || c > 0x036F) kept += c;
    }
    return utf8(kept);
}

// Sentence punctuation is not part of how a text is said.
std::string spoken(std::string_view romanization) {
    std::string out;
    for (const auto& syllable : syllablesOf(romanization)) out += (out.empty() ? "" : std::string(1, syllable.joint)) + syllable.text;
    return out;
}

bool isSpokenForm(std::string_view thai, std::string_view romanization) {
    return std::any_of(std::begin(kSpokenForms), std::end(kSpokenForms),
                       [&](const SpokenForm& form) { return form.thai == thai && form.romanization == romanization; });
}

void checkTones(const std::vector<Romanized>& texts, RomanizationReview& review) {
    for (const auto& text : texts) {
        if (text.where.starts_with("listeningSpeaking")) continue;  // sentences: their words are checked as entries
        const auto check = orvana::content::checkTones(text.thai, text.romanization);
        const auto lesson = text.lesson->id.text();
        const auto where = text.where + " \"" + text.romanization + "\": ";
        switch (check.outcome) {
            case ToneCheck::Outcome::Agrees:
                ++review.tones.agree;
                break;
            case ToneCheck::Outcome::Disagrees:
                ++review.tones.disagree;
                review.findings.push_back({lesson, "tone", Severity::Error, where + check.detail});
                break;
            case ToneCheck::Outcome::Unparsed:
                ++review.tones.unparsed;
                review.findings.push_back({lesson, "tone", Severity::Note, where + "tones not checked: " + check.detail});
                break;
        }
    }
}

class Consistency {
public:
    Consistency(const std::vector<Romanized>& texts, const Syllabus& syllabus, const ThaiWordBreaker& breaker,
                Severity severity)
        : texts_(texts), syllabus_(syllabus), breaker_(breaker), severity_(severity) {
        for (const auto& text : texts_) {
            if (!text.where.starts_with("vocabulary")) continue;
            byThai_[text.thai].push_back(&text);
            // An entry spelled with more than letters (ช้าๆ) is not looked for inside other texts.
            if (thaiLetters(text.thai) == withoutSpaces(text.thai)) byLetters_[thaiLetters(text.thai)].push_back(&text);
        }
    }

    void run(RomanizationReview& review) {
        for (const auto& [thai, uses] : byThai_) wholeEntries(thai, uses);
        for (const auto& text : texts_) insideText(text);
        review.inconsistent = inconsistent_.size();
        std::move(findings_.begin(), findings_.end(), std::back_inserter(review.findings));
    }

private:
    const std::vector<Romanized>& texts_;
    const Syllabus& syllabus_;
    const ThaiWordBreaker& breaker_;
    const Severity severity_;
    std::map<std::string, std::vector<const Romanized*>> byThai_;     // vocabulary entries by their Thai
    std::map<std::string, std::vector<const Romanized*>> byLetters_;  // and by the letters their words spell
    std::set<std::string> inconsistent_;
    std::vector<Finding> findings_;

    void report(const Romanized& at, const std::string& thai, const std::string& written, const Romanized& other) {
        inconsistent_.insert(thai);
        findings_.push_back({at.lesson->id.text(), "romanization", severity_,
                             at.where + ": \"" + thai + "\" is written \"" + written + "\" here but \"" +
                                 other.romanization + "\" in " + other.lesson->id.text() + " " + other.where});
    }

    // The same entry romanized differently in two lessons, beyond its senses and spoken forms.
    void wholeEntries(const std::string& thai, const std::vector<const Romanized*>& uses) {
        std::set<std::string> forms;
        for (const auto* use : uses) {
            if (const auto form = spoken(use->romanization); !isSpokenForm(thai, form)) forms.insert(form);
        }
        if (forms.size() <= std::max<std::size_t>(1, syllabus_.senses(thai))) return;
        for (const auto* use : uses) {
            for (const auto* other : uses) {
                if (spoken(other->romanization) == spoken(use->romanization)) continue;
                report(*use, use->thai, use->romanization, *other);
                break;
            }
        }
    }

    // Each vocabulary entry inside a longer text must keep its romanization there: the same
    // syllables joined the same way. A match with other joints is reported, and so is the only
    // match that differs in tones alone; a text that cannot be lined up is left alone.
    void insideText(const Romanized& text) {
        const auto pieces = breaker_.words(text.thai);
        const auto written = syllablesOf(text.romanization);
        std::set<std::string> seen;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            std::string run;
            for (std::size_t j = i; j < pieces.size() && j - i < kLongestEntry; ++j) {
                run += pieces[j];
                const auto entry = byLetters_.find(run);
                if (entry == byLetters_.end() || run == thaiLetters(text.thai) || !seen.insert(run).second) continue;
                lineUp(text, written, entry->second);
            }
        }
    }

    void lineUp(const Romanized& text, const std::vector<Syllable>& written, const std::vector<const Romanized*>& uses) {
        const Romanized* jointsDiffer = nullptr;
        const Romanized* tonesDiffer = nullptr;
        std::string found;
        for (const auto* use : uses) {
            const auto form = syllablesOf(use->romanization);
            std::size_t toneMatches = 0;
            std::string toneMatch;
            for (std::size_t at = 0; at + form.size() <= written.size(); ++at) {
                bool same = true, sameJoints = true, sameLetters = true;
                for (std::size_t k = 0; k < form.size(); ++k) {
                    const auto& here = written[at + k];
                    same = same && here.text == form[k].text;
                    sameLetters = sameLetters && withoutToneMarks(here.text) == withoutToneMarks(form[k].text);
                    if (k > 0) sameJoints = sameJoints && here.joint == form[k].joint;
                }
                if (same && sameJoints) return;
                std::string span;
                for (std::size_t k = 0; k < form.size(); ++k) {
                    span += (k == 0 ? "" : std::string(1, written[at + k].joint)) + written[at + k].text;
                }
                if (same && !jointsDiffer) {
                    jointsDiffer = use;
                    found = span;
                }
                if (sameLetters && !same) {
                    ++toneMatches;
                    toneMatch = span;
                }
            }
            if (toneMatches == 1 && !tonesDiffer && !isSpokenForm(use->thai, toneMatch)) {
                tonesDiffer = use;
                if (!jointsDiffer) found = toneMatch;
            }
        }
        if (const auto* other = jointsDiffer ? jointsDiffer : tonesDiffer) report(text, other->thai, found, *other);
    }
};

}  // namespace

RomanizationReview reviewRomanization(const std::vector<SourceLesson>& lessons, const Syllabus& syllabus,
                                      const ThaiWordBreaker& breaker, Severity consistencySeverity) {
    RomanizationReview review;
    const auto texts = romanizedTexts(lessons);
    checkTones(texts, review);
    Consistency(texts, syllabus, breaker, consistencySeverity).run(review);
    return review;
}

}  // namespace orvana::content

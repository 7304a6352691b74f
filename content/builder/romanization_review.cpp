#include "romanization_review.hpp"

#include "text_rules.hpp"
#include "thai_tones.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace orvana::content {

namespace {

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
    enum class Kind { Entry, Prompt, Phonetics };
    Kind kind;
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
            texts.push_back({Romanized::Kind::Entry, &lesson, "vocabulary entry " + std::to_string(i + 1) + " (" + thai + ")",
                             thai, vocabulary[i].at("phonetic").get<std::string>()});
        }
        if (const auto block = lesson.json.find("listeningSpeaking"); block != lesson.json.end()) {
            texts.push_back({Romanized::Kind::Prompt, &lesson, "listeningSpeaking.phoneticPrompt",
                             block->at("speakingPrompt").get<std::string>(), block->at("phoneticPrompt").get<std::string>()});
        }
        if (const auto phonetics = lesson.json.find("worksheetPhonetics"); phonetics != lesson.json.end()) {
            for (const auto& [thai, annotation] : phonetics->items()) {
                texts.push_back({Romanized::Kind::Phonetics, &lesson, "worksheetPhonetics[\"" + thai + "\"]", thai,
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
        if (text.kind == Romanized::Kind::Prompt) continue;  // sentences: their words are checked as entries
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

// How an entry's syllables sit in a longer romanization, best first.
enum class Fit {
    Same,         // somewhere with the same tones and joints
    OtherJoints,  // the same syllables joined otherwise
    OtherTones,   // the one place with the same letters, in other tones
    None,         // nowhere, or too many places to tell
};

struct Placement {
    Fit fit;
    std::string span;  // the syllables found, as written in the longer text
};

Placement place(const std::vector<Syllable>& form, const std::vector<Syllable>& written) {
    Placement best{Fit::None, ""};
    std::size_t sameLetters = 0;
    for (std::size_t at = 0; at + form.size() <= written.size(); ++at) {
        bool sameText = true, sameJoints = true, sameBase = true;
        std::string span;
        for (std::size_t k = 0; k < form.size(); ++k) {
            const auto& here = written[at + k];
            sameText = sameText && here.text == form[k].text;
            sameBase = sameBase && withoutToneMarks(here.text) == withoutToneMarks(form[k].text);
            if (k > 0) sameJoints = sameJoints && here.joint == form[k].joint;
            span += (k == 0 ? "" : std::string(1, here.joint)) + here.text;
        }
        if (sameText && sameJoints) return {Fit::Same, span};
        if (sameText && best.fit != Fit::OtherJoints) best = {Fit::OtherJoints, span};
        if (sameBase && !sameText && ++sameLetters == 1 && best.fit == Fit::None) best = {Fit::OtherTones, span};
    }
    if (best.fit == Fit::OtherTones && sameLetters > 1) return {Fit::None, ""};
    return best;
}

class Consistency {
public:
    Consistency(const std::vector<Romanized>& texts, const Syllabus& syllabus, const ThaiWordBreaker& breaker,
                Severity severity)
        : texts_(texts), syllabus_(syllabus), breaker_(breaker), severity_(severity) {
        for (const auto& text : texts_) {
            if (text.kind != Romanized::Kind::Entry) continue;
            byThai_[text.thai].push_back(&text);
            // An entry spelled with more than letters (ช้าๆ) is not looked for inside other texts.
            const auto letters = thaiLetters(text.thai);
            if (letters != withoutSpaces(text.thai)) continue;
            byLetters_[letters].push_back(&text);
            longest_ = std::max(longest_, letters.size());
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
    std::size_t longest_ = 0;                                         // bytes of the longest of those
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
            for (std::size_t j = i; j < pieces.size() && run.size() < longest_; ++j) {
                run += pieces[j];
                const auto entry = byLetters_.find(run);
                if (entry == byLetters_.end() || run == thaiLetters(text.thai) || !seen.insert(run).second) continue;
                std::optional<std::pair<const Romanized*, Placement>> differing;
                for (const auto* use : entry->second) {
                    const auto placement = place(syllablesOf(use->romanization), written);
                    if (placement.fit == Fit::Same) {
                        differing.reset();
                        break;
                    }
                    if (placement.fit == Fit::OtherTones && isSpokenForm(use->thai, placement.span)) continue;
                    if (placement.fit != Fit::None && (!differing || placement.fit < differing->second.fit)) {
                        differing.emplace(use, placement);
                    }
                }
                if (differing) report(text, differing->first->thai, differing->second.span, *differing->first);
            }
        }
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

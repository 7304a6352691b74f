#include "lesson_checker.hpp"

#include "text_rules.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace orvana::content {

namespace {

std::string quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string plural(std::size_t n, std::string_view singular, std::string_view pluralForm) {
    return std::to_string(n) + " " + std::string(n == 1 ? singular : pluralForm);
}

std::string join(const std::string& owner, const std::string& path) { return owner.empty() ? path : owner + ", " + path; }

// How a learner-language text may look.
enum class Use {
    Short,  // titles, prompts, options, hints: never empty, no outer spaces
    Note,   // Markdown notes: never empty
    Edge,   // the text around a blank: may be empty, may end or start with a space
};

class Checker {
public:
    Checker(const SourceLesson& lesson, CheckResult& result) : lesson_(lesson), result_(result) {}

    void run() {
        const Json& root = lesson_.json;
        if (!shape("", "", root, {"id", "title", "vocabulary", "worksheet"}, {"listeningSpeaking", "worksheetPhonetics"})) {
            return;
        }
        if (const auto* id = text("id", member(root, "id")); id && *id != lesson_.id.text()) {
            problem("id", "is " + quote(*id) + " but the file is lesson " + lesson_.id.text());
        }
        learnerText("title", member(root, "title"), Use::Short);
        vocabulary(member(root, "vocabulary"));
        listeningSpeaking(member(root, "listeningSpeaking"));
        worksheet(member(root, "worksheet"));
        worksheetPhonetics(member(root, "worksheetPhonetics"));
    }

private:
    const SourceLesson& lesson_;
    CheckResult& result_;

    void problem(const std::string& where, const std::string& what) {
        std::string message = lesson_.file + ": lesson " + lesson_.id.text();
        if (!where.empty()) message += ", " + where;
        result_.problems.push_back(message + ": " + what);
    }

    static const Json* member(const Json& object, const char* key) {
        if (!object.is_object()) return nullptr;
        const auto found = object.find(key);
        return found == object.end() ? nullptr : &*found;
    }

    // Reports a non-object, each missing required key and each unknown key. The object sits at
    // `path` (may be empty) under `owner` (the lesson, an item or an entry).
    bool shape(const std::string& owner, const std::string& path, const Json& value,
               std::initializer_list<std::string_view> required, std::initializer_list<std::string_view> optional = {}) {
        const std::string where = path.empty() ? owner : join(owner, path);
        if (!value.is_object()) {
            problem(where, "must be an object");
            return false;
        }
        for (const auto key : required) {
            if (!value.contains(std::string(key))) {
                problem(join(owner, path.empty() ? std::string(key) : path + "." + std::string(key)), "is missing");
            }
        }
        for (const auto& [key, _] : value.items()) {
            const auto known = [&](std::initializer_list<std::string_view> keys) {
                return std::find(keys.begin(), keys.end(), key) != keys.end();
            };
            if (!known(required) && !known(optional)) problem(where, "has an unknown key " + quote(key));
        }
        return true;
    }

    // A string with clean text; missing values were reported by `shape`.
    const std::string* text(const std::string& where, const Json* value) {
        if (!value) return nullptr;
        if (!value->is_string()) {
            problem(where, "must be a string");
            return nullptr;
        }
        const auto* s = value->get_ptr<const std::string*>();
        if (const auto fault = hygieneFault(*s); !fault.empty()) problem(where, fault);
        return s;
    }

    const std::string* trimmedText(const std::string& where, const Json* value) {
        const auto* s = text(where, value);
        if (s) {
            if (const auto fault = untrimmedFault(*s); !fault.empty()) problem(where, fault);
        }
        return s;
    }

    void learnerValue(const std::string& where, const Json& value, Use use) {
        const auto* s = use == Use::Short ? trimmedText(where, &value) : text(where, &value);
        if (s && use == Use::Note && s->empty()) problem(where, "is empty");
    }

    // Returns whether the value can be resolved for every locale.
    bool learnerText(const std::string& where, const Json* value, Use use) {
        if (!value) return false;
        if (value->is_string()) {
            learnerValue(where, *value, use);
            return true;
        }
        if (!value->is_object()) {
            problem(where, "must be a string or a map from locale to text");
            return false;
        }
        bool resolvable = true;
        for (const auto& [locale, localized] : value->items()) {
            const std::string place = where + " (" + locale + ")";
            if (!isKnownLocale(locale)) {
                problem(where, "has the unknown locale " + quote(locale));
                continue;
            }
            if (!localized.is_string()) {
                problem(place, "must be a string");
                resolvable = false;
                continue;
            }
            learnerValue(place, localized, use);
            if (locale == "en" && containsThai(localized.get<std::string>())) {
                // Quoted as JSON so that a multi-line note stays on one line of the report.
                result_.englishWithThai.push_back(lesson_.file + ": lesson " + lesson_.id.text() + ", " + where + ": " +
                                                  localized.dump());
            }
        }
        if (!value->contains("en")) {
            problem(where, "needs an English (\"en\") text");
            resolvable = false;
        }
        return resolvable;
    }

    // `thai`, `speakingPrompt` and typed answers hold Thai script.
    const std::string* thaiText(const std::string& where, const Json* value, bool digitsAllowed) {
        const auto* s = trimmedText(where, value);
        if (s && !s->empty() && !containsThai(*s) && !(digitsAllowed && isDigitAnswer(*s))) {
            problem(where, quote(*s) + " holds no Thai script");
        }
        return s;
    }

    void romanization(const std::string& where, const Json* value, bool punctuation) {
        const auto* s = text(where, value);
        if (!s) return;
        for (const auto& fault : romanizationFaults(*s, punctuation)) problem(where, fault);
    }

    // Checks an array's size; returns it when it is an array.
    const Json* sizedArray(const std::string& where, const Json* value, std::size_t low, std::size_t high,
                           std::string_view noun, std::string_view nouns) {
        if (!value) return nullptr;
        if (!value->is_array()) {
            problem(where, "must be an array");
            return nullptr;
        }
        if (value->size() < low || value->size() > high) {
            problem(where, "has " + plural(value->size(), noun, nouns) + "; needs " + std::to_string(low) + "–" +
                               std::to_string(high));
        }
        return value;
    }

    // Texts in one list must differ in every locale.
    void distinct(const std::string& owner, const std::vector<std::pair<std::string, const Json*>>& values) {
        for (const auto locale : kLocales) {
            std::map<std::string, std::string> seen;
            for (const auto& [path, value] : values) {
                const auto resolved = resolveText(*value, locale).text;
                const auto [earlier, fresh] = seen.emplace(resolved, path);
                if (!fresh) {
                    problem(join(owner, path), "repeats " + earlier->second + " (" + std::string(locale) + ")");
                    return;
                }
            }
        }
    }

    void vocabulary(const Json* value) {
        const auto* entries = sizedArray("vocabulary", value, 10, 137, "entry", "entries");
        if (!entries) return;
        std::map<std::string, std::size_t> seen;
        for (std::size_t i = 0; i < entries->size(); ++i) {
            const Json& entry = (*entries)[i];
            std::string where = "vocabulary entry " + std::to_string(i + 1);
            if (const auto* thai = member(entry, "thai"); thai && thai->is_string() && !thai->get<std::string>().empty()) {
                where += " (" + thai->get<std::string>() + ")";
            }
            if (!shape(where, "", entry, {"thai", "phonetic", "translations"}, {"zhuyin", "hanzi"})) continue;
            if (const auto* thai = thaiText(join(where, "thai"), member(entry, "thai"), false)) {
                const auto [earlier, fresh] = seen.emplace(*thai, i + 1);
                if (!fresh) problem(join(where, "thai"), "repeats vocabulary entry " + std::to_string(earlier->second));
            }
            romanization(join(where, "phonetic"), member(entry, "phonetic"), false);
            learnerText(join(where, "translations"), member(entry, "translations"), Use::Short);
            trimmedText(join(where, "zhuyin"), member(entry, "zhuyin"));
            trimmedText(join(where, "hanzi"), member(entry, "hanzi"));
            if (entry.contains("hanzi") && !entry.contains("zhuyin")) problem(join(where, "hanzi"), "needs zhuyin beside it");
        }
    }

    void listeningSpeaking(const Json* value) {
        const bool expected = hasListeningSpeaking(lesson_.id);
        if (!value) {
            if (expected) problem("listeningSpeaking", "is missing; every lesson from 2.7 on (except 2.16) has one");
            return;
        }
        if (!expected) {
            problem("listeningSpeaking", "must be absent in units 1, lessons 2.0–2.6 and 2.16");
            return;
        }
        const std::string where = "listeningSpeaking";
        if (!shape("", where, *value, {"speakingPrompt", "phoneticPrompt"}, {"speakingType"})) return;
        thaiText(where + ".speakingPrompt", member(*value, "speakingPrompt"), false);
        romanization(where + ".phoneticPrompt", member(*value, "phoneticPrompt"), true);
        if (const auto* type = text(where + ".speakingType", member(*value, "speakingType")); type && *type != "read") {
            problem(where + ".speakingType", "is " + quote(*type) + "; the course uses only \"read\"");
        }
    }

    void worksheet(const Json* value) {
        const auto* items = sizedArray("worksheet", value, 4, 19, "item", "items");
        if (!items) return;
        bool hasExercise = false;
        for (std::size_t i = 0; i < items->size(); ++i) {
            const Json& item = (*items)[i];
            const std::string number = "worksheet item " + std::to_string(i + 1);
            if (!item.is_object()) {
                problem(number, "must be an object");
                continue;
            }
            const auto* type = member(item, "type");
            if (!type || !type->is_string() ||
                std::find(kItemTypes.begin(), kItemTypes.end(), type->get<std::string>()) == kItemTypes.end()) {
                problem(number, "type must be one of CULTURAL_NOTE, MATCHING, MULTIPLE_CHOICE, FILL_IN_THE_BLANK, "
                                "JUMBLED_SENTENCE");
                continue;
            }
            const auto kind = type->get<std::string>();
            const std::string where = number + " (" + kind + ")";
            if (kind != "CULTURAL_NOTE") hasExercise = true;
            if (kind == "CULTURAL_NOTE") culturalNote(where, item);
            if (kind == "MATCHING") matching(where, item);
            if (kind == "MULTIPLE_CHOICE") multipleChoice(where, item);
            if (kind == "FILL_IN_THE_BLANK") fillInTheBlank(where, item);
            if (kind == "JUMBLED_SENTENCE") jumbledSentence(where, item);
        }
        if (!items->empty() && !hasExercise) problem("worksheet", "has only cultural notes; it needs an exercise");
    }

    void culturalNote(const std::string& where, const Json& item) {
        if (!shape(where, "", item, {"type", "title", "content"})) return;
        learnerText(join(where, "title"), member(item, "title"), Use::Short);
        learnerText(join(where, "content"), member(item, "content"), Use::Note);
    }

    void matching(const std::string& where, const Json& item) {
        if (!shape(where, "", item, {"type", "prompt", "pairs"})) return;
        learnerText(join(where, "prompt"), member(item, "prompt"), Use::Short);
        const auto* pairs = sizedArray(join(where, "pairs"), member(item, "pairs"), 3, 8, "pair", "pairs");
        if (!pairs) return;
        std::vector<std::pair<std::string, const Json*>> prompts;
        bool resolvable = true;
        for (std::size_t i = 0; i < pairs->size(); ++i) {
            const std::string path = "pairs[" + std::to_string(i) + "]";
            const Json& pair = (*pairs)[i];
            if (!shape(where, path, pair, {"prompt", "answer"})) {
                resolvable = false;
                continue;
            }
            resolvable = learnerText(join(where, path + ".prompt"), member(pair, "prompt"), Use::Short) && resolvable;
            learnerText(join(where, path + ".answer"), member(pair, "answer"), Use::Short);
            prompts.emplace_back(path + ".prompt", member(pair, "prompt"));
        }
        if (resolvable) distinct(where, prompts);
    }

    void multipleChoice(const std::string& where, const Json& item) {
        if (!shape(where, "", item, {"type", "prompt", "questions"})) return;
        learnerText(join(where, "prompt"), member(item, "prompt"), Use::Short);
        const auto* questions =
            sizedArray(join(where, "questions"), member(item, "questions"), 1, 5, "question", "questions");
        if (!questions) return;
        for (std::size_t q = 0; q < questions->size(); ++q) {
            const std::string path = "questions[" + std::to_string(q) + "]";
            const Json& question = (*questions)[q];
            if (!shape(where, path, question, {"question", "options", "correctIndex"})) continue;
            learnerText(join(where, path + ".question"), member(question, "question"), Use::Short);
            const auto* options =
                sizedArray(join(where, path + ".options"), member(question, "options"), 3, 4, "option", "options");
            if (options) {
                std::vector<std::pair<std::string, const Json*>> texts;
                bool resolvable = true;
                for (std::size_t o = 0; o < options->size(); ++o) {
                    const std::string optionPath = path + ".options[" + std::to_string(o) + "]";
                    resolvable = learnerText(join(where, optionPath), &(*options)[o], Use::Short) && resolvable;
                    texts.emplace_back(optionPath, &(*options)[o]);
                }
                if (resolvable) distinct(where, texts);
            }
            const auto* index = member(question, "correctIndex");
            const bool inRange = index && index->is_number_integer() && index->get<long long>() >= 0 &&
                                 (!options || index->get<long long>() < static_cast<long long>(options->size()));
            if (index && !inRange) problem(join(where, path + ".correctIndex"), "must be an index into options");
        }
    }

    // Blank runs in a text that may differ per locale; every locale must mark the same number.
    std::optional<int> blanksIn(const std::string& where, const Json* value) {
        if (!value) return 0;
        if (value->is_string()) return blankRuns(value->get<std::string>());
        std::optional<int> runs;
        std::string first;
        for (const auto& [locale, localized] : value->items()) {
            if (!localized.is_string()) return std::nullopt;
            const int here = blankRuns(localized.get<std::string>());
            if (!runs) {
                runs = here;
                first = locale;
            } else if (*runs != here) {
                problem(where, "marks " + plural(*runs, "blank", "blanks") + " in " + first + " but " +
                                   std::to_string(here) + " in " + locale);
                return std::nullopt;
            }
        }
        return runs.value_or(0);
    }

    void fillInTheBlank(const std::string& where, const Json& item) {
        if (!shape(where, "", item, {"type", "prompt", "sentences"})) return;
        learnerText(join(where, "prompt"), member(item, "prompt"), Use::Short);
        const auto* sentences =
            sizedArray(join(where, "sentences"), member(item, "sentences"), 2, 10, "sentence", "sentences");
        if (!sentences) return;
        for (std::size_t s = 0; s < sentences->size(); ++s) {
            const std::string path = "sentences[" + std::to_string(s) + "]";
            const Json& sentence = (*sentences)[s];
            if (!shape(where, path, sentence, {"start", "correctAnswer", "end"})) continue;
            const bool startOk = learnerText(join(where, path + ".start"), member(sentence, "start"), Use::Edge);
            const bool endOk = learnerText(join(where, path + ".end"), member(sentence, "end"), Use::Edge);
            const auto* answer = text(join(where, path + ".correctAnswer"), member(sentence, "correctAnswer"));
            if (!startOk || !endOk || !answer) continue;
            const auto startRuns = blanksIn(join(where, path + ".start"), member(sentence, "start"));
            const auto endRuns = blanksIn(join(where, path + ".end"), member(sentence, "end"));
            if (!startRuns || !endRuns) continue;
            // With no marked run, the blank stands between start and end and takes one answer.
            const int blanks = std::max(1, *startRuns + *endRuns);
            correctAnswer(join(where, path + ".correctAnswer"), *answer, blanks);
        }
    }

    void correctAnswer(const std::string& where, const std::string& answer, int blanks) {
        const auto alternatives = split(answer, '/');
        for (std::size_t a = 0; a < alternatives.size(); ++a) {
            const auto& alternative = alternatives[a];
            const std::string label =
                alternatives.size() == 1 ? "" : "alternative " + std::to_string(a + 1) + " (" + quote(alternative) + "): ";
            if (const auto fault = untrimmedFault(alternative); !fault.empty()) {
                problem(where, label + fault);
                continue;
            }
            const auto answers = split(alternative, ' ');
            if (static_cast<int>(answers.size()) != blanks) {
                problem(where, label + plural(answers.size(), "answer", "answers") + " but " +
                                   plural(static_cast<std::size_t>(blanks), "blank", "blanks"));
            }
            for (const auto& part : answers) {
                if (!part.empty() && !containsThai(part) && !isDigitAnswer(part)) {
                    problem(where, label + quote(part) + " holds no Thai script");
                }
            }
        }
    }

    void jumbledSentence(const std::string& where, const Json& item) {
        if (!shape(where, "", item, {"type", "prompt", "sentences"})) return;
        learnerText(join(where, "prompt"), member(item, "prompt"), Use::Short);
        const auto* sentences =
            sizedArray(join(where, "sentences"), member(item, "sentences"), 2, 8, "sentence", "sentences");
        if (!sentences) return;
        for (std::size_t s = 0; s < sentences->size(); ++s) {
            const std::string path = "sentences[" + std::to_string(s) + "]";
            const Json& sentence = (*sentences)[s];
            if (!shape(where, path, sentence, {"correctOrder", "hint"})) continue;
            const auto* tokens = sizedArray(join(where, path + ".correctOrder"), member(sentence, "correctOrder"), 2, 13,
                                            "token", "tokens");
            if (tokens) {
                for (std::size_t t = 0; t < tokens->size(); ++t) {
                    thaiText(join(where, path + ".correctOrder[" + std::to_string(t) + "]"), &(*tokens)[t], true);
                }
            }
            learnerText(join(where, path + ".hint"), member(sentence, "hint"), Use::Short);
        }
    }

    void worksheetPhonetics(const Json* value) {
        if (!value) return;
        if (!value->is_object()) {
            problem("worksheetPhonetics", "must be a map from Thai text to its annotation");
            return;
        }
        for (const auto& [thai, annotation] : value->items()) {
            const std::string where = "worksheetPhonetics[" + quote(thai) + "]";
            const Json key = thai;
            thaiText(where, &key, false);
            if (!shape("", where, annotation, {"romanization", "zhuyin", "hanzi"})) continue;
            romanization(where + ".romanization", member(annotation, "romanization"), true);
            trimmedText(where + ".zhuyin", member(annotation, "zhuyin"));
            trimmedText(where + ".hanzi", member(annotation, "hanzi"));
        }
    }
};

}  // namespace

void checkLesson(const SourceLesson& lesson, CheckResult& result) { Checker(lesson, result).run(); }

void checkUnits(const std::vector<SourceLesson>& lessons, CheckResult& result) {
    for (int unit = 1; unit <= static_cast<int>(kLessonsPerUnit.size()); ++unit) {
        std::set<std::string> types;
        int present = 0;
        for (const auto& lesson : lessons) {
            if (lesson.id.unit != unit) continue;
            ++present;
            const auto worksheet = lesson.json.find("worksheet");
            if (worksheet == lesson.json.end() || !worksheet->is_array()) continue;
            for (const auto& item : *worksheet) {
                if (item.is_object() && item.contains("type") && item["type"].is_string()) types.insert(item["type"]);
            }
        }
        if (present < kLessonsPerUnit[unit - 1]) continue;
        for (const auto type : kItemTypes) {
            if (!types.contains(std::string(type))) {
                result.problems.push_back("unit " + std::to_string(unit) + ": no lesson uses " + std::string(type) +
                                          "; every unit uses all five item types");
            }
        }
    }
}

}  // namespace orvana::content

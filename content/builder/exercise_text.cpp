#include "exercise_text.hpp"

#include "text_rules.hpp"

namespace orvana::content {

namespace {

// Copies `text` into `out`, typing the next answer into each run of underscores.
void typeInto(std::string_view text, const std::vector<std::string>& answers, std::size_t& next, FilledSentence& out) {
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '_') {
            out.text += text[i++];
            continue;
        }
        while (i < text.size() && text[i] == '_') ++i;
        const std::string answer = next < answers.size() ? answers[next] : "";
        ++next;
        out.answers.emplace_back(out.text.size(), out.text.size() + answer.size());
        out.text += answer;
    }
}

}  // namespace

std::string itemLabel(std::size_t index, const Json& item) {
    return "worksheet item " + std::to_string(index + 1) + " (" + item.at("type").get<std::string>() + ")";
}

std::string englishText(const Json& value) { return resolveText(value, "en").text; }

FilledSentence fillBlanks(const Json& sentence, const std::vector<std::string>& answers) {
    const auto start = englishText(sentence.at("start"));
    const auto end = englishText(sentence.at("end"));
    FilledSentence filled;
    if (blankRuns(start) + blankRuns(end) == 0) {
        // With no marked run, the blank stands between start and end.
        filled.text = start;
        const std::string answer = answers.empty() ? "" : answers.front();
        filled.answers.emplace_back(filled.text.size(), filled.text.size() + answer.size());
        filled.text += answer + end;
        return filled;
    }
    std::size_t next = 0;
    typeInto(start, answers, next, filled);
    typeInto(end, answers, next, filled);
    return filled;
}

std::vector<ExerciseText> exerciseTexts(const Json& lesson) {
    std::vector<ExerciseText> texts;
    const auto& worksheet = lesson.at("worksheet");
    for (std::size_t i = 0; i < worksheet.size(); ++i) {
        const Json& item = worksheet[i];
        const auto type = item.at("type").get<std::string>();
        if (type == "CULTURAL_NOTE") continue;
        const auto label = itemLabel(i, item);
        const auto add = [&](const std::string& path, const std::string& text) {
            texts.push_back({label + ", " + path, text});
        };
        add("prompt", englishText(item.at("prompt")));
        if (type == "MATCHING") {
            for (std::size_t p = 0; p < item.at("pairs").size(); ++p) {
                const auto& pair = item["pairs"][p];
                const auto path = "pairs[" + std::to_string(p) + "]";
                add(path + ".prompt", englishText(pair.at("prompt")));
                add(path + ".answer", englishText(pair.at("answer")));
            }
        } else if (type == "MULTIPLE_CHOICE") {
            for (std::size_t q = 0; q < item.at("questions").size(); ++q) {
                const auto& question = item["questions"][q];
                const auto path = "questions[" + std::to_string(q) + "]";
                add(path + ".question", englishText(question.at("question")));
                for (std::size_t o = 0; o < question.at("options").size(); ++o) {
                    add(path + ".options[" + std::to_string(o) + "]", englishText(question["options"][o]));
                }
            }
        } else if (type == "FILL_IN_THE_BLANK") {
            for (std::size_t s = 0; s < item.at("sentences").size(); ++s) {
                const auto& sentence = item["sentences"][s];
                const auto path = "sentences[" + std::to_string(s) + "]";
                const auto first = split(sentence.at("correctAnswer").get<std::string>(), '/').front();
                add(path, fillBlanks(sentence, split(first, ' ')).text);
                // The learner types each answer as a whole, whatever the words around it.
                for (const auto& answer : split(first, ' ')) add(path + ".correctAnswer", answer);
            }
        } else if (type == "JUMBLED_SENTENCE") {
            for (std::size_t s = 0; s < item.at("sentences").size(); ++s) {
                const auto& sentence = item["sentences"][s];
                const auto path = "sentences[" + std::to_string(s) + "]";
                const auto& tokens = sentence.at("correctOrder");
                std::string line;
                for (const auto& token : tokens) line += (line.empty() ? "" : " ") + token.get<std::string>();
                add(path, line);
                // Each token is a tile the learner places as a whole.
                for (std::size_t t = 0; t < tokens.size(); ++t) {
                    add(path + ".correctOrder[" + std::to_string(t) + "]", tokens[t].get<std::string>());
                }
                add(path + ".hint", englishText(sentence.at("hint")));
            }
        }
    }
    return texts;
}

}  // namespace orvana::content

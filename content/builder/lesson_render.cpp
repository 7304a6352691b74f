#include "lesson_render.hpp"

#include "course_plan.hpp"

namespace orvana::content {

namespace {

class Renderer {
public:
    Renderer(std::string_view locale, std::size_t& fallbacks) : locale_(locale), fallbacks_(fallbacks) {}

    Json payload(const Json& source) {
        Json out = Json::object();
        out["id"] = source.at("id");
        out["title"] = text(source.at("title"));
        out["vocabulary"] = Json::array();
        for (const auto& entry : source.at("vocabulary")) out["vocabulary"].push_back(vocabularyEntry(entry));
        if (source.contains("listeningSpeaking")) out["listeningSpeaking"] = listeningSpeaking(source["listeningSpeaking"]);
        out["worksheet"] = Json::array();
        for (const auto& item : source.at("worksheet")) out["worksheet"].push_back(worksheetItem(item));
        if (isChineseLocale(locale_) && source.contains("worksheetPhonetics")) {
            out["worksheetPhonetics"] = source["worksheetPhonetics"];
        }
        return out;
    }

private:
    std::string_view locale_;
    std::size_t& fallbacks_;

    std::string text(const Json& value) {
        auto resolved = resolveText(value, locale_);
        if (resolved.fellBack) ++fallbacks_;
        return std::move(resolved.text);
    }

    Json vocabularyEntry(const Json& entry) {
        Json out = Json::object();
        out["thai"] = entry.at("thai");
        out["phonetic"] = entry.at("phonetic");
        out["translations"] = text(entry.at("translations"));
        if (isChineseLocale(locale_)) {
            for (const char* key : {"zhuyin", "hanzi"}) {
                if (entry.contains(key)) out[key] = entry[key];
            }
        }
        return out;
    }

    static Json listeningSpeaking(const Json& block) {
        Json out = Json::object();
        out["speakingPrompt"] = block.at("speakingPrompt");
        out["phoneticPrompt"] = block.at("phoneticPrompt");
        if (block.contains("speakingType")) out["speakingType"] = block["speakingType"];
        return out;
    }

    Json worksheetItem(const Json& item) {
        const auto type = item.at("type").get<std::string>();
        Json out = Json::object();
        out["type"] = type;
        if (type == "CULTURAL_NOTE") {
            out["title"] = text(item.at("title"));
            out["content"] = text(item.at("content"));
            return out;
        }
        out["prompt"] = text(item.at("prompt"));
        if (type == "MATCHING") {
            out["pairs"] = Json::array();
            for (const auto& pair : item.at("pairs")) {
                Json rendered = Json::object();
                rendered["prompt"] = text(pair.at("prompt"));
                rendered["answer"] = text(pair.at("answer"));
                out["pairs"].push_back(std::move(rendered));
            }
        } else if (type == "MULTIPLE_CHOICE") {
            out["questions"] = Json::array();
            for (const auto& question : item.at("questions")) {
                Json rendered = Json::object();
                rendered["question"] = text(question.at("question"));
                rendered["options"] = Json::array();
                for (const auto& option : question.at("options")) rendered["options"].push_back(text(option));
                rendered["correctIndex"] = question.at("correctIndex");
                out["questions"].push_back(std::move(rendered));
            }
        } else if (type == "FILL_IN_THE_BLANK") {
            out["sentences"] = Json::array();
            for (const auto& sentence : item.at("sentences")) {
                Json rendered = Json::object();
                rendered["start"] = text(sentence.at("start"));
                rendered["correctAnswer"] = sentence.at("correctAnswer");
                rendered["end"] = text(sentence.at("end"));
                out["sentences"].push_back(std::move(rendered));
            }
        } else if (type == "JUMBLED_SENTENCE") {
            out["sentences"] = Json::array();
            for (const auto& sentence : item.at("sentences")) {
                Json rendered = Json::object();
                rendered["correctOrder"] = sentence.at("correctOrder");
                rendered["hint"] = text(sentence.at("hint"));
                out["sentences"].push_back(std::move(rendered));
            }
        }
        return out;
    }
};

}  // namespace

Json renderPayload(const Json& source, std::string_view locale, std::size_t& fallbacks) {
    return Renderer(locale, fallbacks).payload(source);
}

Json contentSummary(const Json& payload) {
    const auto& worksheet = payload.at("worksheet");
    std::size_t exercises = 0;
    for (const auto& item : worksheet) {
        if (item.at("type") != "CULTURAL_NOTE") ++exercises;
    }
    Json words = Json::array();
    for (const auto& entry : payload.at("vocabulary")) words.push_back(entry.at("thai"));

    Json summary = Json::object();
    summary["worksheetCount"] = worksheet.size();
    summary["exerciseCount"] = exercises;
    summary["hasListeningSpeaking"] = payload.contains("listeningSpeaking");
    summary["vocabularyWords"] = std::move(words);
    return summary;
}

Json renderCatalog(const Json& payload) {
    Json catalog = Json::object();
    catalog["id"] = payload.at("id");
    catalog["title"] = payload.at("title");
    catalog["vocabulary"] = payload.at("vocabulary");
    catalog["worksheet"] = Json::array();
    catalog["listeningSpeaking"] = nullptr;
    catalog["contentSummary"] = contentSummary(payload);
    return catalog;
}

}  // namespace orvana::content

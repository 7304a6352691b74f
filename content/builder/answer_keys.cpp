#include "answer_keys.hpp"

#include "exercise_text.hpp"
#include "text_rules.hpp"

#include <algorithm>
#include <set>

namespace orvana::content {

namespace {

// Time and place words that can usually stand at either end of a Thai sentence, so a word-order
// item that holds one has two right orders unless its hint pins one.
constexpr std::string_view kMovableWords[] = {
    // Days and parts of days.
    "วันนี้", "พรุ่งนี้", "เมื่อวาน", "มะรืนนี้", "เมื่อวานซืน", "ตอนนี้", "เดี๋ยวนี้", "เมื่อกี้", "เมื่อคืน", "คืนนี้",
    "เช้านี้", "เย็นนี้", "พรุ่งนี้เช้า", "ตอนเช้า", "ตอนสาย", "ตอนบ่าย", "ตอนเย็น", "ตอนกลางวัน", "ตอนกลางคืน",
    "ทุกวัน", "ทุกเช้า", "ทุกเย็น", "ทุกคืน", "วันจันทร์", "วันอังคาร", "วันพุธ", "วันพฤหัส", "วันพฤหัสบดี",
    "วันศุกร์", "วันเสาร์", "วันอาทิตย์", "เสาร์อาทิตย์", "วันหยุด", "สุดสัปดาห์",
    // Weeks, months and years.
    "อาทิตย์นี้", "อาทิตย์หน้า", "อาทิตย์ที่แล้ว", "สัปดาห์นี้", "สัปดาห์หน้า", "สัปดาห์ที่แล้ว", "ทุกอาทิตย์",
    "เดือนนี้", "เดือนหน้า", "เดือนที่แล้ว", "ทุกเดือน", "ปีนี้", "ปีหน้า", "ปีที่แล้ว", "ปีก่อน", "ทุกปี",
    // Longer stretches.
    "เมื่อก่อน", "สมัยก่อน", "ทุกวันนี้", "ปัจจุบัน", "เร็วๆนี้", "ล่าสุด", "บางครั้ง", "บางที",
    // Places.
    "ที่นี่", "ที่นั่น", "ที่โน่น", "แถวนี้", "แถวนั้น", "ที่บ้าน", "ที่ทำงาน", "ที่ออฟฟิศ",
};

// Whether `entry` covers the whole answer in `blank` and more of the sentence around it.
bool runsOn(const FilledSentence& filled, std::size_t blank, std::string_view entry) {
    const auto [begin, end] = filled.answers[blank];
    for (auto at = filled.text.find(entry); at != std::string::npos; at = filled.text.find(entry, at + 1)) {
        const auto stop = at + entry.size();
        if (at <= begin && stop >= end && (at < begin || stop > end)) return true;
    }
    return false;
}

// A vocabulary entry of the lesson and the words it is made of.
struct Entry {
    std::string thai;
    std::vector<std::string> words;
};

class AnswerKeyReview {
public:
    AnswerKeyReview(const ThaiWordBreaker& breaker, const ReviewedItems& reviewed)
        : breaker_(breaker), reviewed_(reviewed), usedFillIns_(reviewed.fillIns.size()),
          usedWordOrders_(reviewed.wordOrders.size()) {}

    void lesson(const SourceLesson& lesson) {
        std::vector<Entry> entries;
        for (const auto& entry : lesson.json.at("vocabulary")) {
            const auto thai = withoutSpaces(entry.at("thai").get<std::string>());
            entries.push_back({thai, breaker_.words(thai)});
        }
        const auto& worksheet = lesson.json.at("worksheet");
        for (std::size_t i = 0; i < worksheet.size(); ++i) {
            const auto& item = worksheet[i];
            const auto type = item.at("type").get<std::string>();
            if (type != "FILL_IN_THE_BLANK" && type != "JUMBLED_SENTENCE") continue;
            const auto& sentences = item.at("sentences");
            for (std::size_t s = 0; s < sentences.size(); ++s) {
                const auto where = itemLabel(i, item) + ", sentences[" + std::to_string(s) + "]";
                if (type == "FILL_IN_THE_BLANK") fillIn(lesson, where, sentences[s], entries);
                if (type == "JUMBLED_SENTENCE") wordOrder(lesson, where, sentences[s]);
            }
        }
    }

    std::vector<Finding> findings() && {
        unused("fill-in", reviewed_.fillIns, usedFillIns_);
        unused("word order", reviewed_.wordOrders, usedWordOrders_);
        return std::move(findings_);
    }

private:
    const ThaiWordBreaker& breaker_;
    const ReviewedItems& reviewed_;
    std::vector<bool> usedFillIns_, usedWordOrders_;
    std::vector<Finding> findings_;

    void fillIn(const SourceLesson& lesson, const std::string& where, const Json& sentence,
                const std::vector<Entry>& entries) {
        const auto start = englishText(sentence.at("start"));
        const auto end = englishText(sentence.at("end"));
        const int runs = blankRuns(start) + blankRuns(end);
        const auto blanks = static_cast<std::size_t>(std::max(1, runs));
        const auto line = start + (runs == 0 ? "___" : "") + end;

        std::vector<std::vector<std::string>> alternatives;
        for (const auto& alternative : split(sentence.at("correctAnswer").get<std::string>(), '/')) {
            if (auto parts = split(alternative, ' '); parts.size() == blanks) alternatives.push_back(std::move(parts));
        }
        for (std::size_t blank = 0; blank < blanks; ++blank) {
            std::set<std::string> accepted;
            for (const auto& parts : alternatives) accepted.insert(parts[blank]);
            for (const auto& entry : entries) {
                if (accepted.contains(entry.thai)) continue;
                const auto reason = overlap(alternatives, blank, sentence, entry);
                if (reason.empty()) continue;
                report(lesson, "fill-in", reviewed_.fillIns, usedFillIns_, line, entry.thai,
                       where + " \"" + line + "\": " + reason +
                           "; list it as an alternative or pin the form in the prompt or gloss");
            }
        }
    }

    // Why a learner who knows `entry` might type it in this blank, or "".
    std::string overlap(const std::vector<std::vector<std::string>>& alternatives, std::size_t blank,
                        const Json& sentence, const Entry& entry) const {
        for (const auto& parts : alternatives) {
            const auto& answer = parts[blank];
            const auto quoted = "\"" + entry.thai + "\"";
            if (runsOn(fillBlanks(sentence, parts), blank, entry.thai)) {
                return "the entry " + quoted + " runs on from the answer \"" + answer +
                       "\" into the sentence, so the blank cuts it";
            }
            if (spellsRun(entry.words, answer)) return "the entry " + quoted + " contains the answer \"" + answer + "\"";
            if (spellsRun(breaker_.words(answer), entry.thai)) {
                return "the answer \"" + answer + "\" contains the entry " + quoted;
            }
        }
        return "";
    }

    void wordOrder(const SourceLesson& lesson, const std::string& where, const Json& sentence) {
        std::vector<std::string> tokens;
        for (const auto& token : sentence.at("correctOrder")) tokens.push_back(token.get<std::string>());
        std::string line;
        for (const auto& token : tokens) line += (line.empty() ? "" : " ") + token;
        const auto hint = englishText(sentence.at("hint"));

        for (std::size_t i = 0; i < tokens.size();) {
            // The longest run of tokens that spells a movable word, so ทุก + วัน is found as one.
            std::string run, found;
            std::size_t next = i + 1;
            for (std::size_t j = i; j < tokens.size(); ++j) {
                run += tokens[j];
                if (std::find(std::begin(kMovableWords), std::end(kMovableWords), run) != std::end(kMovableWords)) {
                    found = run;
                    next = j + 1;
                }
            }
            i = next;
            if (found.empty()) continue;
            report(lesson, "word order", reviewed_.wordOrders, usedWordOrders_, line, found,
                   where + " \"" + line + "\" (hint \"" + hint + "\"): \"" + found +
                       "\" is a time or place word that may also stand elsewhere; rewrite the sentence or pin "
                       "the order in its hint");
        }
    }

    void report(const SourceLesson& lesson, const std::string& check, const std::vector<ReviewedItem>& table,
                std::vector<bool>& used, std::string_view sentence, std::string_view word, std::string message) {
        const auto id = lesson.id.text();
        for (std::size_t r = 0; r < table.size(); ++r) {
            if (table[r].lesson == id && table[r].sentence == sentence && table[r].word == word) {
                used[r] = true;
                return;
            }
        }
        findings_.push_back({id, check, Severity::Warning, std::move(message)});
    }

    void unused(const std::string& check, const std::vector<ReviewedItem>& table, const std::vector<bool>& used) {
        for (std::size_t r = 0; r < table.size(); ++r) {
            if (used[r]) continue;
            findings_.push_back({std::string(table[r].lesson), check, Severity::Warning,
                                 "the reviewed " + check + " entry for \"" + std::string(table[r].sentence) + "\" and \"" +
                                     std::string(table[r].word) +
                                     "\" matches no warning any more; remove it from the builder's reviewed table"});
        }
    }
};

}  // namespace

std::vector<Finding> reviewAnswerKeys(const std::vector<SourceLesson>& lessons, const ThaiWordBreaker& breaker,
                                      const ReviewedItems& reviewed) {
    AnswerKeyReview review(breaker, reviewed);
    for (const auto& lesson : lessons) review.lesson(lesson);
    return std::move(review).findings();
}

}  // namespace orvana::content

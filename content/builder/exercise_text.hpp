#pragma once

#include "lesson_text.hpp"

#include <string>
#include <utility>
#include <vector>

namespace orvana::content {

// "worksheet item 4 (FILL_IN_THE_BLANK)", as lesson problems name items.
std::string itemLabel(std::size_t index, const Json& item);

// A learner-language value in English, or the plain string shared by every locale.
std::string englishText(const Json& value);

// A fill-in sentence as the learner sees it, with answers typed into its blanks.
struct FilledSentence {
    std::string text;
    std::vector<std::pair<std::size_t, std::size_t>> answers;  // byte range of each blank's answer
};
FilledSentence fillBlanks(const Json& sentence, const std::vector<std::string>& answers);

// Every text of a lesson's exercises (notes left out): fill-ins with their first answer in place,
// and on their own each typed answer and each jumbled token, which the learner handles whole.
struct ExerciseText {
    std::string where;  // "worksheet item 4 (FILL_IN_THE_BLANK), sentences[2]"
    std::string text;
};
std::vector<ExerciseText> exerciseTexts(const Json& lesson);

}  // namespace orvana::content

#pragma once

#include "finding.hpp"
#include "lesson_checker.hpp"
#include "thai_words.hpp"

#include <string_view>
#include <vector>

namespace orvana::content {

// An exercise a reviewer has checked against a warning below and found fair, so the warning no
// longer lists it. `sentence` is the sentence as the warning quotes it; `word` the word it names.
struct ReviewedItem {
    std::string_view lesson;
    std::string_view sentence;
    std::string_view word;
};

struct ReviewedItems {
    const std::vector<ReviewedItem>& fillIns;
    const std::vector<ReviewedItem>& wordOrders;
};

// The builder's own reviewed tables (reviewed_items.cpp).
ReviewedItems reviewedItems();

// Warnings for answer keys that may reject a right answer:
// - a fill-in blank where another vocabulary entry of the lesson contains the answer, is
//   contained in it, or runs on from it into the sentence around the blank, unless that entry
//   is already an alternative;
// - a word-order sentence with a time or place word that may stand elsewhere in the sentence.
// A reviewed entry that no longer matches a warning is itself a warning, so the tables stay true.
std::vector<Finding> reviewAnswerKeys(const std::vector<SourceLesson>& lessons, const ThaiWordBreaker& breaker,
                                      const ReviewedItems& reviewed);

}  // namespace orvana::content

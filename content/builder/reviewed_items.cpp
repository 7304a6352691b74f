#include "answer_keys.hpp"

namespace orvana::content {

namespace {

// Fill-in sentences whose warning a reviewer has checked: the other entry would be wrong in this
// sentence, or the prompt or gloss pins the intended form. One line each, with the reason.
// {"5.5", "อันนี้___มาก (This is really worth it.)", "คุ้มค่า"},  // gloss pins the short form
const std::vector<ReviewedItem> kReviewedFillIns = {
};

// Word-order sentences whose hint pins the place of their time or place word.
// {"2.12", "แม่บ้าน มา ทำความสะอาด ทุก วันจันทร์", "วันจันทร์"},  // hint: "the cleaner" first
const std::vector<ReviewedItem> kReviewedWordOrders = {
};

}  // namespace

ReviewedItems reviewedItems() { return {kReviewedFillIns, kReviewedWordOrders}; }

}  // namespace orvana::content

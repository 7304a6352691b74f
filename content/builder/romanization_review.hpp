#pragma once

#include "finding.hpp"
#include "lesson_checker.hpp"
#include "syllabus.hpp"
#include "thai_tones.hpp"
#include "thai_words.hpp"

#include <vector>

namespace orvana::content {

struct RomanizationReview {
    std::vector<Finding> findings;
    ToneAgreement tones;
    std::size_t inconsistent = 0;  // Thai texts romanized in more than one way
};

// Checks the romanized Thai of the course (vocabulary entries, speaking prompts and worksheet
// phonetics):
// - each word's tones against its spelling (a disagreement is an error; words whose spelling
//   does not give their tones are noted);
// - that a vocabulary entry is romanized the same way everywhere, as an entry and inside longer
//   texts (`consistencySeverity`), except for listed spoken forms and words the syllabus teaches
//   once per sense.
RomanizationReview reviewRomanization(const std::vector<SourceLesson>& lessons, const Syllabus& syllabus,
                                      const ThaiWordBreaker& breaker, Severity consistencySeverity);

}  // namespace orvana::content

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvana::content {

// Text hygiene shared by every field. Each check returns a description of the first fault, or "" when clean.
std::string hygieneFault(std::string_view text);
std::string untrimmedFault(std::string_view text);

// Callers pass text that nlohmann already validated as UTF-8.
std::u32string codePoints(std::string_view text);
std::string utf8(char32_t c);
std::string utf8(std::u32string_view text);
std::string nfd(std::string_view text);

bool isThai(char32_t c);
bool isNfc(std::string_view text);
bool containsThai(std::string_view text);

// Typed answers may be digits where the prompt asks for them ("1,500", "10:30").
bool isDigitAnswer(std::string_view text);

// Every fault of a romanization in the course style (checked after NFD), or none.
// `allowPunctuation` admits . , ? ! after a word, as in prompts of several sentences.
std::vector<std::string> romanizationFaults(std::string_view text, bool allowPunctuation);

// Number of "___" runs (maximal runs of underscores) marking blanks.
int blankRuns(std::string_view text);

std::vector<std::string> split(std::string_view text, char separator);

std::string withoutSpaces(std::string_view text);

}  // namespace orvana::content

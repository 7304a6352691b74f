#pragma once

#include <glib.h>

#include <string>
#include <string_view>
#include <vector>

namespace orvana::content {

struct GFreeDeleter {
    void operator()(void* pointer) const { g_free(pointer); }
};

// Unicode over UTF-8 text that nlohmann already validated.
std::u32string codePoints(std::string_view text);
std::string normalized(std::string_view text, GNormalizeMode mode);  // "" for invalid input
std::string utf8(char32_t c);

// Text hygiene shared by every field. Each check returns a description of the first fault, or "" when clean.
std::string hygieneFault(std::string_view text);
std::string untrimmedFault(std::string_view text);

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

}  // namespace orvana::content

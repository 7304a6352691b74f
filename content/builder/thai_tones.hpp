#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvana::content {

enum class Tone { Mid, Low, Falling, High, Rising };

std::string_view toneName(Tone tone);

// The tone of each syllable of a Thai text, read off the spelling from the initial consonant's
// class, live or dead syllable, vowel length and tone mark, when it reads exactly one way. Only
// syllables with an explicit vowel are read: implicit and linking vowels, ฤ, ๆ and irregular
// marks are not.
std::optional<std::vector<Tone>> spelledTones(std::string_view thai);

// Compares the tones a Thai text's spelling gives with those its romanization writes. A
// disagreement counts only where exactly one reading of the spelling fits the romanization
// syllable for syllable, and not in a known everyday form or loanword that the spelling does
// not predict (ไหม mái, ฉัน chán, เขา kháo, …).
struct ToneCheck {
    enum class Outcome { Agrees, Disagrees, Unparsed };
    Outcome outcome;
    std::size_t syllables = 0;  // syllables compared; 0 when unparsed
    std::string detail;         // the disagreeing syllables, or why the spelling was not read
};
ToneCheck checkTones(std::string_view thai, std::string_view romanization);

// How many romanized texts agree with their spelling's tones, disagree, or could not be read.
struct ToneAgreement {
    std::size_t agree = 0;
    std::size_t disagree = 0;
    std::size_t unparsed = 0;
};

// The tone each syllable of a romanization writes, read from its accents; no accent is mid.
std::vector<Tone> writtenTones(std::string_view romanization);

}  // namespace orvana::content

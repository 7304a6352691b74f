#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _ThBrk;

namespace orvana::content {

// Splits Thai text into words with libthai and its dictionary. Anything but Thai letters (spaces,
// digits, Latin letters, punctuation, ๆ and ฯ) separates words and is dropped.
class ThaiWordBreaker {
public:
    ThaiWordBreaker();  // throws when libthai's dictionary cannot be loaded

    std::vector<std::string> words(std::string_view text) const;

private:
    struct Deleter {
        void operator()(_ThBrk* breaker) const;
    };
    std::unique_ptr<_ThBrk, Deleter> breaker_;
};

// The Thai letters of a text, which is what its words spell (ช้าๆ spells ช้า).
std::string thaiLetters(std::string_view text);

// Whether some run of consecutive words spells `needle` (คน in ผม|เป็น|คน|ไทย, not in ทุกคน).
bool spellsRun(const std::vector<std::string>& words, std::string_view needle);

}  // namespace orvana::content

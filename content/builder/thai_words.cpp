#include "thai_words.hpp"

#include "text_rules.hpp"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <stdexcept>

namespace orvana::content {

namespace {

// Thai consonants, vowels and marks; not the digits, ๆ (repeat the last word) or ฯ (abbreviation).
bool isThaiLetter(char32_t c) { return isThai(c) && c != U'ๆ' && c != U'ฯ' && !(c >= U'๐' && c <= U'๙'); }

}  // namespace

void ThaiWordBreaker::Deleter::operator()(_ThBrk* breaker) const { th_brk_delete(breaker); }

ThaiWordBreaker::ThaiWordBreaker() : breaker_(th_brk_new(nullptr)) {
    if (!breaker_) throw std::runtime_error("libthai's word-break dictionary could not be loaded");
}

std::vector<std::string> ThaiWordBreaker::words(std::string_view text) const {
    std::vector<std::string> out;
    const auto points = codePoints(text);
    std::size_t i = 0;
    while (i < points.size()) {
        if (!isThaiLetter(points[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < points.size() && isThaiLetter(points[end])) ++end;
        // libthai reads a zero-terminated run and reports the breaks inside it.
        std::vector<thwchar_t> run(points.begin() + i, points.begin() + end);
        run.push_back(0);
        std::vector<int> breaks(run.size());
        const int count = th_brk_wc_find_breaks(breaker_.get(), run.data(), breaks.data(), breaks.size());
        int start = 0;
        for (int b = 0; b <= count; ++b) {
            const int stop = b < count ? breaks[b] : static_cast<int>(end - i);
            if (stop > start) out.push_back(utf8(std::u32string_view(points).substr(i + start, stop - start)));
            start = stop;
        }
        i = end;
    }
    return out;
}

std::string thaiLetters(std::string_view text) {
    std::u32string letters;
    for (const auto c : codePoints(text)) {
        if (isThaiLetter(c)) letters += c;
    }
    return utf8(letters);
}

bool spellsRun(const std::vector<std::string>& words, std::string_view needle) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string run;
        for (std::size_t j = i; j < words.size() && run.size() < needle.size(); ++j) {
            run += words[j];
            if (run == needle) return true;
        }
    }
    return false;
}

}  // namespace orvana::content

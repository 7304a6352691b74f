#include "dictionary_tones.hpp"

namespace orvana::content {

DictionaryTones checkDictionaryTones(const std::vector<SourceEntry>& entries, std::vector<std::string>& problems) {
    DictionaryTones tones;
    for (const auto& entry : entries) {
        for (const auto& romanization : entry.romanizations) {
            const auto check = checkTones(entry.word, romanization);
            switch (check.outcome) {
                case ToneCheck::Outcome::Agrees:
                    ++tones.agreement.agree;
                    break;
                case ToneCheck::Outcome::Disagrees:
                    ++tones.agreement.disagree;
                    problems.push_back(entry.place + ", romanization \"" + romanization + "\": " + check.detail);
                    break;
                case ToneCheck::Outcome::Unparsed:
                    ++tones.agreement.unparsed;
                    tones.unparsed.push_back(entry.word + " " + romanization + ": " + check.detail);
                    break;
            }
        }
    }
    return tones;
}

}  // namespace orvana::content

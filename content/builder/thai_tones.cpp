#include "thai_tones.hpp"

#include "text_rules.hpp"

#include <algorithm>
#include <stdexcept>

namespace orvana::content {

namespace {

// Spoken forms and loanwords whose everyday tones the spelling does not give, with the
// romanization the course writes. Keep the list short: anything else that disagrees is a mistake.
struct KnownReading {
    std::string_view thai;
    std::string_view romanization;
};
constexpr KnownReading kKnownReadings[] = {
    // Everyday spoken tones.
    {"ไหม", "mái"},             // the question particle, spelled rising (ไหม "silk" is mǎi)
    {"ฉัน", "chán"},            // the pronoun, spelled rising (monks' ฉัน "eat" is chǎn)
    {"เขา", "kháo"},            // the pronoun, spelled rising (ภูเขา "mountain" keeps khǎo)
    {"เมื่อกี้", "mʉ̂a-gíi"},      // often spelled เมื่อกี๊ after the way it is said
    // Irregular letters.
    {"บัณฑิต", "ban-dìt"},       // ฑ said as ด
    // Loanwords, said with the tones Thais give the English. A syllable listed alone is one
    // that only loanwords have; a syllable Thai words share is listed inside its word.
    {"เตอร์", "dtə̂ə"},          // -ter: คอมพิวเตอร์, มิเตอร์, มอเตอร์ไซค์
    {"เดอร์", "də̂ə"},           // -der: โฟลเดอร์, ไรเดอร์
    {"เกอร์", "gə̂ə"},           // -ger, -ker: แฮมเบอร์เกอร์, แฮกเกอร์
    {"เมอร์", "mə̂ə"},           // -mer: โปรแกรมเมอร์
    {"เซอร์", "sə̂ə"},           // -sor: เซ็นเซอร์
    {"เปอร์", "bpə̂ə"},          // super-: ซูเปอร์มาร์เก็ต
    {"เบอร์", "bə̂ə"},           // -ber: ไซเบอร์ (เบอร์ "number" keeps bəə)
    {"เจอร์", "jə̂ə"},           // -ture: เฟอร์นิเจอร์
    {"เคิล", "khə̂n"},           // -cle: รีไซเคิล
    {"เคชัน", "khee-chân"},      // -cation: แอปพลิเคชัน
    {"คอร์รัปชัน", "khɔɔ-ráp-chân"},  // corruption
    {"ดอลลาร์", "dɔn-lâa"},     // dollar
    {"ตาร์", "dtâa"},           // -tar: กีตาร์, กาตาร์
    {"เบคอน", "bee-khɔ̂n"},      // bacon
    {"แซลมอน", "sɛɛn-mɔ̂ɔn"},    // salmon
    {"คาร์บอน", "khaa-bɔ̂n"},     // carbon
    {"วอลเลย์บอล", "wɔn-lêe-bɔn"},  // volleyball
    {"บุฟเฟ่ต์", "búp-fêe"},      // buffet
    {"แบดมินตัน", "bɛ́t-min-dtân"},  // badminton
    {"แบงก์", "bɛ́ŋ"},           // bank note
    {"ไลก์", "lái"},            // like
    {"ไลต์", "lái"},            // light: ไฮไลต์
    {"ลิงก์", "líŋ"},            // link
    {"ไกด์", "gái"},            // guide
    {"ไซต์", "sái"},            // (web)site
    {"เมาส์", "máo"},           // mouse
    {"เฮาส์", "háo"},           // house: ทาวน์เฮาส์
    {"โพสต์", "phóot"},         // post
    {"คอมเมนต์", "khɔm-mén"},   // comment
    {"ซอฟต์", "sɔ́p"},           // soft(ware)
    {"กอล์ฟ", "gɔ́p"},           // golf
    {"การ์ด", "gáat"},          // card
    {"ชาร์จ", "cháat"},         // charge
    {"ชีส", "chíit"},           // cheese
    {"ซีรีส์", "sii-rîi"},       // series
    {"ซอส", "sɔ́ɔt"},            // sauce
    {"เพจ", "phéet"},           // page
    {"เทป", "théep"},           // tape
    {"เวฟ", "wéep"},            // (micro)wave
    {"โหวต", "wóot"},           // vote
    {"กราฟ", "gráap"},          // graph
    {"ยีราฟ", "yii-ráap"},       // giraffe
    {"บลูทูธ", "bluu-thúut"},    // Bluetooth
    {"แชท", "chɛ́t"},           // chat
    {"แคป", "khɛ́p"},           // cap(tion)
    {"แอป", "ɛ́p"},             // app
    {"แอฟ", "ɛ́p"},             // Af(rica)
    {"แฮก", "hɛ́k"},            // hack
    {"แฮชแท็ก", "hɛ́t-thɛ́k"},    // hashtag
    {"แคช", "khɛ́t"},           // cash(ier)
    {"แคดดี้", "khɛ́t-dîi"},      // caddie
    {"คอนแทค", "khɔn-thɛ́k"},    // contact (lens)
    {"แบคทีเรีย", "bɛ́k-thii-ria"},  // bacteria
    {"แพลต", "phlɛ́t"},          // plat(form)
    {"แจ็กเก็ต", "jɛ́k-gèt"},     // jacket
    {"จ็อกกิ้ง", "jɔ́k-gîŋ"},      // jogging
    {"ช็อกโกแลต", "chɔ́k-goo-lɛ́t"},  // chocolate
    {"ปิกนิก", "bpík-ník"},       // picnic
    {"เนกไท", "nék-thai"},       // necktie
    {"นิวยอร์ก", "niu-yɔ́ɔk"},     // New York
    {"โอทอป", "oo-thɔ́p"},       // OTOP
    {"ออฟฟิศ", "ɔ́p-fít"},       // office
    {"ลอตเตอรี่", "lɔ́t-dtəə-rîi"},  // lottery
    {"เทคโน", "thék-noo"},       // techno-: เทคโนโลยี
    // Loanwords said with a low tone the spelling does not give.
    {"รีโมต", "rii-mòot"},       // remote
    {"แครอท", "khɛɛ-rɔ̀t"},      // carrot
    {"ยุโรป", "yú-ròop"},        // Europe
};

enum class ConsonantClass { Mid, High, Low };

// How a syllable ends as heard: on a vowel or glide, a nasal, or a stop.
enum class Ending { Open, Nasal, Stop };

// How a vowel decides between a live and a dead syllable.
enum class VowelKind {
    Short,  // dead when open
    Long,   // live when open
    Live,   // ำ ใ ไ เ-า -ัย: always live
};

constexpr std::u32string_view kMidClass = U"กจฎฏดตบปอ";
constexpr std::u32string_view kHighClass = U"ขฃฉฐถผฝศษสห";
constexpr std::u32string_view kStopFinals = U"กขคฆจชซฌฎฏฐฑฒดตถทธศษสบปพฟภ";
constexpr std::u32string_view kNasalFinals = U"งญณนรลฬม";
constexpr std::u32string_view kGlideFinals = U"ยว";
// Low consonants that a silent ห before them turns high.
constexpr std::u32string_view kLowSonorants = U"งญนมยรลว";
// Initial clusters: the true ones, those that loanwords keep, and those whose ร is silent
// (ทร as in ทราบ, สร as in สร้าง, ศร, จร as in จริง, ซร).
constexpr std::u32string_view kClusters[] = {U"กร", U"กล", U"กว", U"ขร", U"ขล", U"ขว", U"คร", U"คล", U"คว",
                                             U"ตร", U"ปร", U"ปล", U"พร", U"พล", U"ผล", U"บร", U"บล", U"ดร",
                                             U"ฟร", U"ฟล", U"ทร", U"สร", U"ศร", U"จร", U"ซร"};

constexpr char32_t kMaiEk = U'\u0E48', kMaiTho = U'\u0E49', kMaiTri = U'\u0E4A', kMaiChattawa = U'\u0E4B';
constexpr char32_t kThanthakhat = U'\u0E4C';

// Syllable shapes with an explicit vowel: C the initial (a consonant, a cluster, or ห/อ
// leading one), T an optional tone mark, F an optional final, f a required final. `vowels`
// are the letters the course romanization may begin the vowel with, which tells a true reading
// from one that only fits the syllable count (เสนอ is sà-nə̌ə, not sěe-nɔɔ).
struct Shape {
    std::u32string_view pattern;
    VowelKind vowel;
    std::u32string_view vowels;
};
constexpr Shape kShapes[] = {
    {U"CTะ", VowelKind::Short, U"a"},      {U"CัTf", VowelKind::Short, U"a"},     {U"CัTวะ", VowelKind::Short, U"u"},
    {U"CัTว", VowelKind::Long, U"u"},      {U"CัTย", VowelKind::Live, U"a"},      {U"CTาF", VowelKind::Long, U"a"},
    {U"CTำ", VowelKind::Live, U"a"},       {U"CิTF", VowelKind::Short, U"i"},     {U"CีTF", VowelKind::Long, U"i"},
    {U"CึTF", VowelKind::Short, U"ʉ"},     {U"CืTอ", VowelKind::Long, U"ʉ"},      {U"CืTf", VowelKind::Long, U"ʉ"},
    {U"CุTF", VowelKind::Short, U"u"},     {U"CูTF", VowelKind::Long, U"u"},      {U"เCTะ", VowelKind::Short, U"e"},
    {U"เC็f", VowelKind::Short, U"e"},     {U"เCTF", VowelKind::Long, U"eə"},     {U"แCTะ", VowelKind::Short, U"ɛ"},
    {U"แC็f", VowelKind::Short, U"ɛ"},     {U"แCTF", VowelKind::Long, U"ɛ"},      {U"โCTะ", VowelKind::Short, U"o"},
    {U"โCTF", VowelKind::Long, U"o"},      {U"เCTาะ", VowelKind::Short, U"ɔ"},    {U"เCTา", VowelKind::Live, U"a"},
    {U"CTอF", VowelKind::Long, U"ɔ"},      {U"C็อf", VowelKind::Short, U"ɔ"},     {U"เCTอะ", VowelKind::Short, U"ə"},
    {U"เCTอF", VowelKind::Long, U"ə"},     {U"เCิTf", VowelKind::Long, U"ə"},     {U"เCีTยะ", VowelKind::Short, U"i"},
    {U"เCีTยF", VowelKind::Long, U"i"},    {U"เCืTอะ", VowelKind::Short, U"ʉ"},   {U"เCืTอF", VowelKind::Long, U"ʉ"},
    {U"CTวf", VowelKind::Long, U"u"},      {U"ไCTย", VowelKind::Live, U"a"},      {U"ไCT", VowelKind::Live, U"a"},
    {U"ใCT", VowelKind::Live, U"a"},
};

// A cap on readings, far above what any real word has.
constexpr std::size_t kMaxReadings = 64;

// A syllable as the spelling reads.
struct Syllable {
    std::string spelling;  // as written, with any silent letters after it
    Tone tone;
    Ending ending;
    std::u32string_view vowels;
    // The class a following low sonorant may take: that of a mid- or high-class syllable on a
    // short open vowel or ำ (ประมาท bprà-màat, สำเร็จ sǎm-rèt, กิเลส gì-lèet).
    std::optional<ConsonantClass> lends;
};
using Reading = std::vector<Syllable>;

// A syllable as the romanization writes it.
struct Written {
    std::string text;
    Tone tone;
    Ending ending;
    char32_t vowel;  // the first vowel letter
};

bool isIn(std::u32string_view set, char32_t c) { return c != 0 && set.find(c) != std::u32string_view::npos; }

bool isConsonant(char32_t c) { return c >= U'ก' && c <= U'ฮ' && c != U'ฤ' && c != U'ฦ'; }

bool isToneMark(char32_t c) { return c >= kMaiEk && c <= kMaiChattawa; }

ConsonantClass classOf(char32_t c) {
    if (isIn(kMidClass, c)) return ConsonantClass::Mid;
    if (isIn(kHighClass, c)) return ConsonantClass::High;
    return ConsonantClass::Low;
}

std::optional<Tone> toneOf(ConsonantClass initial, char32_t mark, bool live, bool longVowel) {
    const bool low = initial == ConsonantClass::Low;
    switch (mark) {
        case 0:
            if (live) return initial == ConsonantClass::High ? Tone::Rising : Tone::Mid;
            if (!low) return Tone::Low;
            return longVowel ? Tone::Falling : Tone::High;
        case kMaiEk:
            return low ? Tone::Falling : Tone::Low;
        case kMaiTho:
            return low ? Tone::High : Tone::Falling;
        case kMaiTri:
            if (initial == ConsonantClass::Mid) return Tone::High;
            return std::nullopt;
        case kMaiChattawa:
            if (initial == ConsonantClass::Mid) return Tone::Rising;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// A spelling with its silent letters (those under ์) left out for reading, and where each kept
// letter stands in the full spelling, so that a syllable is named as it is written.
struct Letters {
    std::u32string spelled;
    std::u32string read;
    std::vector<std::size_t> at;  // index in `spelled` of each letter of `read`, then spelled.size()
};

Letters lettersOf(std::string_view thai) {
    Letters letters{codePoints(thai), {}, {}};
    const auto& text = letters.spelled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i + 1 < text.size() && text[i + 1] == kThanthakhat && isConsonant(text[i])) {
            ++i;
            continue;
        }
        letters.read += text[i];
        letters.at.push_back(i);
    }
    letters.at.push_back(text.size());
    return letters;
}

struct Initial {
    std::size_t length;
    ConsonantClass cls;
};

// Every reading of a spelling, syllable by syllable, or where reading stopped.
class Reader {
public:
    Reader(const Reader&) = delete;
    explicit Reader(std::string_view thai) : letters_(lettersOf(thai)) {}

    std::vector<Reading> read() {
        if (const auto mark = text_.find(kThanthakhat); mark != std::u32string::npos) {
            furthest_ = mark == 0 ? 0 : mark - 1;
            return {};
        }
        Reading reading;
        from(0, reading);
        return std::move(readings_);
    }

    // The text from the furthest point any reading reached.
    std::string unread() const { return utf8(std::u32string_view(letters_.spelled).substr(letters_.at[furthest_])); }

private:
    struct Progress {
        const Shape& shape;
        std::size_t start;
        ConsonantClass cls = ConsonantClass::Mid;
        bool lowSonorantInitial = false;
        char32_t mark = 0;
        char32_t final = 0;
    };

    Letters letters_;
    const std::u32string& text_ = letters_.read;
    std::vector<Reading> readings_;
    std::size_t furthest_ = 0;

    char32_t at(std::size_t i) const { return i < text_.size() ? text_[i] : 0; }

    std::vector<Initial> initialsAt(std::size_t i) const {
        std::vector<Initial> out;
        const char32_t first = at(i), second = at(i + 1);
        if (!isConsonant(first)) return out;
        if (first == U'ห' && isIn(kLowSonorants, second)) out.push_back({2, ConsonantClass::High});
        if (first == U'อ' && second == U'ย') out.push_back({2, ConsonantClass::Mid});
        const std::u32string pair{first, second};
        if (std::find(std::begin(kClusters), std::end(kClusters), pair) != std::end(kClusters)) {
            out.push_back({2, classOf(first)});
        }
        out.push_back({1, classOf(first)});
        return out;
    }

    void from(std::size_t i, Reading& reading) {
        furthest_ = std::max(furthest_, i);
        if (readings_.size() >= kMaxReadings) return;
        if (i == text_.size()) {
            readings_.push_back(reading);
            return;
        }
        if (text_[i] == U' ') return from(i + 1, reading);
        for (const auto& shape : kShapes) {
            Progress progress{shape, i};
            match(0, i, progress, reading);
        }
    }

    void match(std::size_t p, std::size_t i, Progress& progress, Reading& reading) {
        const auto pattern = progress.shape.pattern;
        if (p == pattern.size()) return complete(i, progress, reading);
        const char32_t want = pattern[p];
        const char32_t c = at(i);
        switch (want) {
            case U'C':
                for (const auto& initial : initialsAt(i)) {
                    progress.cls = initial.cls;
                    progress.lowSonorantInitial = initial.length == 1 && isIn(kLowSonorants, c);
                    match(p + 1, i + initial.length, progress, reading);
                }
                return;
            case U'T':
                if (isToneMark(c)) {
                    progress.mark = c;
                    match(p + 1, i + 1, progress, reading);
                    progress.mark = 0;
                } else {
                    match(p + 1, i, progress, reading);
                }
                return;
            case U'F':
            case U'f':
                if (want == U'F') match(p + 1, i, progress, reading);
                if (isIn(kStopFinals, c) || isIn(kNasalFinals, c) || isIn(kGlideFinals, c)) {
                    progress.final = c;
                    match(p + 1, i + 1, progress, reading);
                    progress.final = 0;
                }
                return;
            default:
                if (c == want) match(p + 1, i + 1, progress, reading);
        }
    }

    void complete(std::size_t end, const Progress& progress, Reading& reading) {
        const auto vowel = progress.shape.vowel;
        const bool nasalVowel = progress.shape.pattern.ends_with(U"ำ");
        const Ending ending = isIn(kStopFinals, progress.final)    ? Ending::Stop
                              : isIn(kNasalFinals, progress.final) ? Ending::Nasal
                              : nasalVowel                         ? Ending::Nasal
                                                                   : Ending::Open;
        const bool dead = ending == Ending::Stop || (progress.final == 0 && vowel == VowelKind::Short);
        // A low sonorant after a lending syllable may take its class or keep its own (สำเร็จ
        // sǎm-rèt but สำนัก sǎm-nák), so the spelling reads both ways where their tones differ.
        std::vector<ConsonantClass> classes{progress.cls};
        if (progress.lowSonorantInitial && !reading.empty() && reading.back().lends) classes.push_back(*reading.back().lends);
        std::vector<Tone> tones;
        for (const auto cls : classes) {
            const auto tone = toneOf(cls, progress.mark, !dead, vowel == VowelKind::Long);
            if (tone && std::find(tones.begin(), tones.end(), *tone) == tones.end()) tones.push_back(*tone);
        }
        const bool shortOpen = progress.final == 0 && vowel == VowelKind::Short;
        const auto lends = (shortOpen || nasalVowel) && progress.cls != ConsonantClass::Low
                               ? std::optional<ConsonantClass>(progress.cls)
                               : std::nullopt;
        const auto first = letters_.at[progress.start], last = letters_.at[end];
        const auto spelling = utf8(std::u32string_view(letters_.spelled).substr(first, last - first));
        for (const auto tone : tones) {
            reading.push_back({spelling, tone, ending, progress.shape.vowels, lends});
            from(end, reading);
            reading.pop_back();
        }
    }
};

std::vector<Reading> readingsOf(std::string_view thai) { return Reader(thai).read(); }

std::optional<Tone> markedTone(char32_t c) {
    switch (c) {
        case U'\u0300': return Tone::Low;
        case U'\u0301': return Tone::High;
        case U'\u0302': return Tone::Falling;
        case U'\u030C': return Tone::Rising;
        default: return std::nullopt;
    }
}

std::vector<Written> writtenSyllables(std::string_view romanization) {
    std::vector<Written> out;
    for (const auto& word : split(romanization, ' ')) {
        for (const auto& piece : split(word, '-')) {
            std::string text = piece;
            while (!text.empty() && std::string_view(".,?!").find(text.back()) != std::string_view::npos) text.pop_back();
            if (text.empty()) continue;
            Written written{text, Tone::Mid, Ending::Open, 0};
            char32_t last = 0;
            for (const auto c : codePoints(nfd(text))) {
                if (const auto marked = markedTone(c)) {
                    written.tone = *marked;
                    continue;
                }
                if (!written.vowel && isIn(U"aeiouɛɔəʉ", c)) written.vowel = c;
                last = c;
            }
            written.ending = isIn(U"ktp", last) ? Ending::Stop : isIn(U"ŋnm", last) ? Ending::Nasal : Ending::Open;
            out.push_back(written);
        }
    }
    return out;
}

bool sameTones(const Reading& a, const Reading& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.tone == y.tone; });
}

// The one reading of a spelling that fits a romanization syllable for syllable (the same count,
// vowels and endings), or why there is none.
struct Fit {
    const Reading* reading = nullptr;
    std::string problem;
};

Fit fittingReading(const std::vector<Reading>& readings, const std::vector<Written>& written) {
    std::vector<const Reading*> fitting;
    for (const auto& reading : readings) {
        const bool fits = std::equal(reading.begin(), reading.end(), written.begin(), written.end(),
                                     [](const auto& s, const auto& w) { return s.ending == w.ending && isIn(s.vowels, w.vowel); });
        if (fits) fitting.push_back(&reading);
    }
    if (fitting.empty()) {
        const auto count = readings.front().size();
        if (count != written.size()) {
            return {nullptr, "the spelling reads as " + std::to_string(count) + " syllables, the romanization has " +
                                 std::to_string(written.size())};
        }
        return {nullptr, "no reading of the spelling matches the romanization's vowels and finals"};
    }
    for (const auto* other : fitting) {
        if (!sameTones(*other, *fitting.front())) return {nullptr, "the spelling reads more than one way"};
    }
    return {fitting.front(), ""};
}

// The known readings, each as its spelling reads and as the course writes it.
struct Known {
    Reading reading;
    std::vector<Written> written;
};

const std::vector<Known>& knownReadings() {
    static const auto table = [] {
        std::vector<Known> out;
        for (const auto& known : kKnownReadings) {
            const auto readings = readingsOf(known.thai);
            const auto written = writtenSyllables(known.romanization);
            const auto fit = readings.empty() ? Fit{} : fittingReading(readings, written);
            if (!fit.reading) throw std::logic_error("the known reading of " + std::string(known.thai) + " does not read");
            out.push_back({*fit.reading, written});
        }
        return out;
    }();
    return table;
}

// The tone a known reading allows at each syllable of a reading, where one does.
std::vector<std::optional<Tone>> knownTones(const Reading& reading) {
    std::vector<std::optional<Tone>> allowed(reading.size());
    for (const auto& known : knownReadings()) {
        const auto& syllables = known.reading;
        for (std::size_t start = 0; start + syllables.size() <= reading.size(); ++start) {
            const bool same = std::equal(syllables.begin(), syllables.end(), reading.begin() + start,
                                         [](const auto& a, const auto& b) { return a.spelling == b.spelling; });
            if (!same) continue;
            for (std::size_t k = 0; k < syllables.size(); ++k) allowed[start + k] = known.written[k].tone;
        }
    }
    return allowed;
}

}  // namespace

std::string_view toneName(Tone tone) {
    switch (tone) {
        case Tone::Mid: return "mid";
        case Tone::Low: return "low";
        case Tone::Falling: return "falling";
        case Tone::High: return "high";
        case Tone::Rising: return "rising";
    }
    return "";
}

std::vector<Tone> writtenTones(std::string_view romanization) {
    std::vector<Tone> tones;
    for (const auto& syllable : writtenSyllables(romanization)) tones.push_back(syllable.tone);
    return tones;
}

std::optional<std::vector<Tone>> spelledTones(std::string_view thai) {
    const auto readings = readingsOf(thai);
    if (readings.empty()) return std::nullopt;
    for (const auto& other : readings) {
        if (!sameTones(other, readings.front())) return std::nullopt;
    }
    std::vector<Tone> tones;
    for (const auto& syllable : readings.front()) tones.push_back(syllable.tone);
    return tones;
}

ToneCheck checkTones(std::string_view thai, std::string_view romanization) {
    const auto written = writtenSyllables(romanization);
    Reader reader(thai);
    const auto readings = reader.read();
    if (readings.empty()) {
        return {ToneCheck::Outcome::Unparsed, 0,
                "the spelling cannot be read from \"" + reader.unread() +
                    "\" on (an implicit or linking vowel, ฤ, ๆ or an irregular mark)"};
    }
    const auto fit = fittingReading(readings, written);
    if (!fit.reading) return {ToneCheck::Outcome::Unparsed, 0, fit.problem};

    const auto& reading = *fit.reading;
    const auto known = knownTones(reading);
    std::string detail;
    for (std::size_t i = 0; i < reading.size(); ++i) {
        if (reading[i].tone == written[i].tone || known[i] == written[i].tone) continue;
        if (!detail.empty()) detail += "; ";
        detail += "\"" + reading[i].spelling + "\" is " + std::string(toneName(reading[i].tone)) +
                  " by its spelling but written " + std::string(toneName(written[i].tone)) + " (\"" + written[i].text +
                  "\")";
    }
    const auto outcome = detail.empty() ? ToneCheck::Outcome::Agrees : ToneCheck::Outcome::Disagrees;
    return {outcome, reading.size(), detail};
}

}  // namespace orvana::content

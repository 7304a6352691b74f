#include "content_pack.hpp"

#include "content_table.hpp"
#include "glib_ptr.hpp"

#include <brotli/encode.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace orvana {

namespace {

constexpr int kTextQuality = 11;
constexpr int kCompressedQuality = 2;
constexpr int kWindowBits = 24;

std::string sha256Hex(const std::vector<unsigned char>& data) {
    GChecksumPtr checksum(g_checksum_new(G_CHECKSUM_SHA256));
    g_checksum_update(checksum.get(), data.data(), static_cast<gssize>(data.size()));
    return g_checksum_get_string(checksum.get());
}

std::vector<unsigned char> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& data) {
    const auto temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        if (!out) throw std::runtime_error("cannot write " + temporary);
    }
    std::filesystem::rename(temporary, path);
}

std::vector<unsigned char> compress(const std::vector<unsigned char>& data, int quality) {
    std::vector<unsigned char> out(BrotliEncoderMaxCompressedSize(data.size()) + 16);
    std::size_t size = out.size();
    if (!BrotliEncoderCompress(quality, kWindowBits, BROTLI_MODE_GENERIC, data.size(), data.data(), &size, out.data())) {
        throw std::runtime_error("Brotli compression failed");
    }
    out.resize(size);
    return out;
}

std::vector<unsigned char> compressCached(const std::vector<unsigned char>& data, const std::string& digest, int quality,
                                          const std::filesystem::path& cacheDirectory) {
    if (cacheDirectory.empty()) return compress(data, quality);
    const auto cached = cacheDirectory / (digest + "-q" + std::to_string(quality) + ".br");
    if (std::filesystem::exists(cached)) return readFile(cached);
    auto compressed = compress(data, quality);
    writeFile(cached, compressed);
    return compressed;
}

}  // namespace

int brotliQualityFor(const std::string& key) {
    static const std::vector<std::string> alreadyCompressed{".woff2", ".woff", ".png", ".jpg", ".jpeg",
                                                            ".webp",  ".gif",  ".mp4", ".webm", ".opus", ".mp3"};
    for (const auto& extension : alreadyCompressed) {
        if (key.ends_with(extension)) return kCompressedQuality;
    }
    return kTextQuality;
}

std::vector<PackInput> collectFiles(const std::filesystem::path& root) {
    std::vector<PackInput> inputs;
    for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
        if (!item.is_regular_file()) continue;
        inputs.push_back({"/" + std::filesystem::relative(item.path(), root).generic_string(), readFile(item.path())});
    }
    return inputs;
}

PackedContent packContent(std::vector<PackInput> inputs, const std::filesystem::path& cacheDirectory, unsigned threads) {
    std::ranges::sort(inputs, {}, &PackInput::key);
    for (std::size_t i = 1; i < inputs.size(); ++i) {
        if (inputs[i].key == inputs[i - 1].key) throw std::runtime_error("duplicate content key " + inputs[i].key);
    }
    if (!cacheDirectory.empty()) std::filesystem::create_directories(cacheDirectory);

    // Identical files (the course databases of every locale that falls back to English) are
    // compressed once and stored once; their entries share one place in the blob.
    struct Distinct {
        std::size_t input;
        std::string digest;
        int quality;
        std::vector<unsigned char> compressed;
        std::optional<std::uint64_t> offset;
    };
    std::vector<Distinct> distinct;
    std::vector<std::size_t> distinctOf(inputs.size());
    std::map<std::pair<std::string, int>, std::size_t> seen;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        auto digest = sha256Hex(inputs[i].data);
        const int quality = brotliQualityFor(inputs[i].key);
        const auto [at, added] = seen.try_emplace({digest, quality}, distinct.size());
        if (added) distinct.push_back({i, std::move(digest), quality, {}, {}});
        distinctOf[i] = at->second;
    }

    // Largest first, so two workers finish at about the same time.
    std::vector<std::size_t> order(distinct.size());
    for (std::size_t n = 0; n < order.size(); ++n) order[n] = n;
    std::ranges::sort(order, std::greater{}, [&](std::size_t n) { return inputs[distinct[n].input].data.size(); });

    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto work = [&] {
        for (std::size_t n; (n = next.fetch_add(1)) < order.size();) {
            auto& item = distinct[order[n]];
            try {
                item.compressed = compressCached(inputs[item.input].data, item.digest, item.quality, cacheDirectory);
            } catch (...) {
                std::lock_guard lock(failureLock);
                failure = std::current_exception();
            }
        }
    };
    std::vector<std::jthread> workers;
    for (unsigned t = 0; t < std::max(1u, threads); ++t) workers.emplace_back(work);
    workers.clear();
    if (failure) std::rethrow_exception(failure);

    PackedContent packed;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        auto& item = distinct[distinctOf[i]];
        if (!item.offset) {
            // 16-byte alignment keeps every entry's start predictable for the decoder.
            while (packed.blob.size() % 16 != 0) packed.blob.push_back(0);
            item.offset = packed.blob.size();
            packed.blob.insert(packed.blob.end(), item.compressed.begin(), item.compressed.end());
        }
        packed.entries.push_back({inputs[i].key, *item.offset, static_cast<std::uint32_t>(item.compressed.size()),
                                  static_cast<std::uint32_t>(inputs[i].data.size())});
    }

    std::size_t slotCount = 1;
    while (slotCount < packed.entries.size() * 2) slotCount <<= 1;
    packed.slots.assign(slotCount, -1);
    for (std::size_t i = 0; i < packed.entries.size(); ++i) {
        std::size_t slot = contentKeyHash(packed.entries[i].key) & (slotCount - 1);
        while (packed.slots[slot] >= 0) slot = (slot + 1) & (slotCount - 1);
        packed.slots[slot] = static_cast<std::int32_t>(i);
    }
    return packed;
}

std::string generatedIndexSource(const PackedContent& packed) {
    std::ostringstream out;
    out << "// Generated by the content packer. Do not edit.\n"
           "#include \"content_table.hpp\"\n\n"
           "extern \"C\" const unsigned char orvana_content_blob[];\n\n"
           "namespace orvana {\nnamespace {\n\n"
           "const ContentEntry kEntries[] = {\n";
    for (const auto& entry : packed.entries) {
        out << "    {\"";
        for (unsigned char c : entry.key) {
            if (c == '"' || c == '\\') out << '\\' << c;
            else if (c < 0x20 || c >= 0x7F) out << "\\" << std::oct << static_cast<int>(c) << std::dec << "\" \"";
            else out << c;
        }
        out << "\", " << entry.key.size() << ", " << entry.offset << "ull, " << entry.size << ", " << entry.rawSize
            << "},\n";
    }
    if (packed.entries.empty()) out << "    {\"\", 0, 0, 0, 0},\n";
    out << "};\n\nconst std::int32_t kSlots[] = {";
    for (std::size_t i = 0; i < packed.slots.size(); ++i) out << (i % 16 == 0 ? "\n    " : " ") << packed.slots[i] << ",";
    out << "\n};\n\n}  // namespace\n\n"
           "const ContentTable& ContentTable::embedded() {\n"
           "    static const ContentTable table(std::span(kEntries, "
        << packed.entries.size()
        << "), kSlots, orvana_content_blob);\n"
           "    return table;\n}\n\n}  // namespace orvana\n";
    return out.str();
}

std::string generatedBlobAssembly(const std::filesystem::path& blobPath) {
    return "/* Generated by the content packer. Links the compressed content into the executable. */\n"
           "    .section .rodata\n"
           "    .global orvana_content_blob\n"
           "    .balign 16\n"
           "orvana_content_blob:\n"
           "    .incbin \"" +
           blobPath.generic_string() +
           "\"\n"
           "    .byte 0\n"
           "    .section .note.GNU-stack,\"\",@progbits\n";
}

}  // namespace orvana

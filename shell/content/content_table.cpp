#include "content_table.hpp"

#include <brotli/decode.h>

namespace orvana {

std::uint64_t contentKeyHash(std::string_view key) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : key) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

ContentTable::ContentTable(std::span<const ContentEntry> entries, std::span<const std::int32_t> slots,
                           const unsigned char* blob)
    : entries_(entries), slots_(slots), blob_(blob) {}

const ContentEntry* ContentTable::find(std::string_view key) const {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;  // the packer makes the slot count a power of two
    for (std::size_t i = contentKeyHash(key) & mask;; i = (i + 1) & mask) {
        const std::int32_t index = slots_[i];
        if (index < 0) return nullptr;
        const ContentEntry& entry = entries_[static_cast<std::size_t>(index)];
        if (std::string_view(entry.key, entry.keyLength) == key) return &entry;
    }
}

std::optional<std::vector<std::uint8_t>> ContentTable::read(const ContentEntry& entry) const {
    std::vector<std::uint8_t> out(entry.rawSize);
    if (!readInto(entry, out)) return std::nullopt;
    return out;
}

bool ContentTable::readInto(const ContentEntry& entry, std::span<std::uint8_t> out) const {
    std::size_t decodedSize = out.size();
    const auto result = BrotliDecoderDecompress(entry.size, blob_ + entry.offset, &decodedSize, out.data());
    return result == BROTLI_DECODER_RESULT_SUCCESS && decodedSize == entry.rawSize && out.size() == entry.rawSize;
}

}  // namespace orvana

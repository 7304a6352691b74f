#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvana {

struct ContentEntry {
    const char* key;
    std::uint32_t keyLength;
    std::uint64_t offset;   // into the blob
    std::uint32_t size;     // compressed bytes
    std::uint32_t rawSize;  // bytes after decompression
};

// FNV-1a, shared by the packer (which lays out the slots) and the lookup.
std::uint64_t contentKeyHash(std::string_view key);

// A read-only table of Brotli-compressed files, addressed by exact key through an
// open-addressing hash table laid out at build time. Entries are decompressed per request.
class ContentTable {
public:
    ContentTable(std::span<const ContentEntry> entries, std::span<const std::int32_t> slots,
                 const unsigned char* blob);

    const ContentEntry* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    std::size_t size() const { return entries_.size(); }

    // The uncompressed file, or nothing if the stored data is corrupt.
    std::optional<std::vector<std::uint8_t>> read(const ContentEntry& entry) const;
    // Decompresses into `out`, which holds exactly `entry.rawSize` bytes; false if the stored data is corrupt.
    bool readInto(const ContentEntry& entry, std::span<std::uint8_t> out) const;

    // The table linked into this executable.
    static const ContentTable& embedded();

private:
    std::span<const ContentEntry> entries_;
    std::span<const std::int32_t> slots_;
    const unsigned char* blob_;
};

}  // namespace orvana

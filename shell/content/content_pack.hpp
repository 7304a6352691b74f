#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace orvana {

struct PackedEntry {
    std::string key;
    std::uint64_t offset;
    std::uint32_t size;
    std::uint32_t rawSize;
};

struct PackedContent {
    std::vector<unsigned char> blob;
    std::vector<PackedEntry> entries;  // sorted by key, so the output is reproducible
    std::vector<std::int32_t> slots;   // power-of-two open-addressing table of entry indexes, -1 when empty
};

struct PackInput {
    std::string key;
    std::vector<unsigned char> data;
};

// Brotli quality for a file: high for text, low for data that is already compressed.
int brotliQualityFor(const std::string& key);

// Compresses and lays out the table; identical files are stored once. `cacheDirectory`, when not
// empty, keeps compressed results keyed by content digest so unchanged files are not compressed again.
PackedContent packContent(std::vector<PackInput> inputs, const std::filesystem::path& cacheDirectory = {},
                          unsigned threads = 2);

// Every regular file under `root`, keyed "/" + its relative path.
std::vector<PackInput> collectFiles(const std::filesystem::path& root);

// The generated C++ index that the host compiles, and the assembler stub that links the blob.
std::string generatedIndexSource(const PackedContent& packed);
std::string generatedBlobAssembly(const std::filesystem::path& blobPath);

}  // namespace orvana

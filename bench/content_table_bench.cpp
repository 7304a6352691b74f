// Decompress-and-serve throughput of the embedded content table, against reading the same
// files uncompressed from disk. Prints one line per figure.
// Usage: content_table_bench <web root>
#include "content_path.hpp"
#include "content_table.hpp"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

double seconds(const auto& f) {
    const auto begin = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::filesystem::path root = argv[1];
    std::vector<std::string> keys;
    for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
        if (item.is_regular_file()) keys.push_back("/" + std::filesystem::relative(item.path(), root).generic_string());
    }
    const auto& table = orvana::ContentTable::embedded();
    std::size_t bytes = 0;
    constexpr int kRounds = 5;

    double best = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        bytes = 0;
        best = std::min(best, seconds([&] {
            for (const auto& key : keys) {
                // As the scheme handler does: resolve the request path, then decompress.
                const auto resolved = orvana::resolveContentKey(key, [&](std::string_view k) { return table.contains(k); });
                if (auto data = table.read(*table.find(resolved))) bytes += data->size();
            }
        }));
    }
    double disk = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        disk = std::min(disk, seconds([&] {
            for (const auto& key : keys) {
                std::ifstream in(root / key.substr(1), std::ios::binary);
                std::vector<char> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
                if (data.empty() && in.bad()) std::abort();
            }
        }));
    }
    std::printf("content-table-bytes %zu\n", bytes);
    std::printf("content-table-mb-per-s %.1f\n", static_cast<double>(bytes) / best / 1e6);
    std::printf("disk-read-mb-per-s %.1f\n", static_cast<double>(bytes) / disk / 1e6);
    return 0;
}

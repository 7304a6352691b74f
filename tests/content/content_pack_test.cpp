#include "content_pack.hpp"
#include "content_table.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <random>

using namespace orvana;

namespace {

std::vector<unsigned char> bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The entries as the generated index lays them out; they point into `packed`, which must outlive them.
std::vector<ContentEntry> entriesOf(const PackedContent& packed) {
    std::vector<ContentEntry> entries;
    for (const auto& e : packed.entries) {
        entries.push_back({e.key.c_str(), static_cast<std::uint32_t>(e.key.size()), e.offset, e.size, e.rawSize});
    }
    return entries;
}

}  // namespace

TEST(ContentPack, RoundTripsEveryEntryByExactKey) {
    std::vector<PackInput> inputs;
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i) {
        std::string data(static_cast<std::size_t>(random() % 5000), 'x');
        for (auto& c : data) c = static_cast<char>(random() % 7 + 'a');
        inputs.push_back({"/assets/file-" + std::to_string(i) + (i % 3 == 0 ? ".png" : ".js"), bytes(data)});
    }
    inputs.push_back({"/index.html", bytes("<!doctype html><title>Orvana</title>")});
    inputs.push_back({"/empty.txt", {}});
    const auto expected = inputs;

    const PackedContent packed = packContent(inputs, {}, 2);
    const auto entries = entriesOf(packed);
    const ContentTable table(entries, packed.slots, packed.blob.data());

    ASSERT_EQ(table.size(), expected.size());
    for (const auto& input : expected) {
        const ContentEntry* entry = table.find(input.key);
        ASSERT_NE(entry, nullptr) << input.key;
        auto data = table.read(*entry);
        ASSERT_TRUE(data.has_value()) << input.key;
        EXPECT_EQ(*data, input.data) << input.key;
    }
    EXPECT_EQ(table.find("/INDEX.HTML"), nullptr);  // keys are case-sensitive
    EXPECT_EQ(table.find("/index.htm"), nullptr);
    EXPECT_EQ(table.find(""), nullptr);
}

TEST(ContentPack, OutputIsReproducibleAndRejectsDuplicates) {
    const std::vector<PackInput> a{{"/b.js", bytes("b")}, {"/a.css", bytes("a")}};
    const std::vector<PackInput> b{{"/a.css", bytes("a")}, {"/b.js", bytes("b")}};
    EXPECT_EQ(generatedIndexSource(packContent(a)), generatedIndexSource(packContent(b)));
    EXPECT_EQ(packContent(a).blob, packContent(b).blob);
    EXPECT_THROW(packContent({{"/a", bytes("1")}, {"/a", bytes("2")}}), std::runtime_error);
}

TEST(ContentPack, StoresIdenticalFilesOnceAndServesEachUnderItsOwnKey) {
    std::mt19937 random(11);
    std::vector<unsigned char> database(20000);
    for (auto& byte : database) byte = static_cast<unsigned char>(random());
    std::vector<PackInput> inputs;
    for (const auto* locale : {"en", "fr", "de-DE", "it-IT"}) inputs.push_back({std::string("/db/") + locale + ".db", database});
    inputs.push_back({"/db/ja-JP.db", bytes("other")});

    // With a cache and several workers, identical files once raced to write the same cache file.
    const auto cache = std::filesystem::temp_directory_path() / ("orvana-pack-cache-" + std::to_string(::getpid()));
    std::filesystem::remove_all(cache);
    const PackedContent packed = packContent(inputs, cache, 4);
    const PackedContent single = packContent({inputs.front(), inputs.back()});
    std::filesystem::remove_all(cache);

    EXPECT_EQ(packed.blob.size(), single.blob.size());
    const auto entries = entriesOf(packed);
    const ContentTable table(entries, packed.slots, packed.blob.data());
    for (const auto& input : inputs) {
        const ContentEntry* entry = table.find(input.key);
        ASSERT_NE(entry, nullptr) << input.key;
        EXPECT_EQ(table.read(*entry), input.data) << input.key;
    }
}

TEST(ContentPack, QualityFollowsTheKindOfFile) {
    EXPECT_GT(brotliQualityFor("/assets/app.js"), brotliQualityFor("/fonts/a.woff2"));
    EXPECT_GT(brotliQualityFor("/assets/databases/a.db"), brotliQualityFor("/images/a.webp"));
    EXPECT_EQ(brotliQualityFor("/demovideo.mp4"), brotliQualityFor("/images/a.jpg"));
}

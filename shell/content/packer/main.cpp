// Packs the built web application into the content table linked into the host.
// Usage: orvana-packer <web root> <output directory> [<cache directory>]
#include "content_pack.hpp"

#include <fstream>
#include <iostream>

namespace {

void writeIfChanged(const std::filesystem::path& path, const std::string& text) {
    // Leaves an unchanged file untouched so the host does not relink for nothing.
    std::ifstream in(path, std::ios::binary);
    const std::string current{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in && current == text) return;
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: orvana-packer <web root> <output directory> [<cache directory>]\n";
        return 2;
    }
    try {
        const std::filesystem::path root = argv[1];
        const std::filesystem::path output = argv[2];
        const std::filesystem::path cache = argc > 3 ? argv[3] : "";
        std::filesystem::create_directories(output);

        const auto packed = orvana::packContent(orvana::collectFiles(root), cache);
        const auto blobPath = std::filesystem::absolute(output / "content_blob.bin");
        std::string blob(packed.blob.begin(), packed.blob.end());
        writeIfChanged(blobPath, blob);
        writeIfChanged(output / "content_index.cpp", orvana::generatedIndexSource(packed));
        writeIfChanged(output / "content_blob.S", orvana::generatedBlobAssembly(blobPath));

        std::uint64_t raw = 0;
        for (const auto& entry : packed.entries) raw += entry.rawSize;
        std::cout << "packed " << packed.entries.size() << " entries: " << raw << " bytes into " << packed.blob.size()
                  << "\n";
    } catch (const std::exception& error) {
        std::cerr << "orvana-packer: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

#include "download_names.hpp"

namespace orvana {

namespace {

std::string safeFileName(std::string_view suggested) {
    const auto slash = suggested.find_last_of("/\\");
    std::string name(slash == std::string_view::npos ? suggested : suggested.substr(slash + 1));
    std::erase_if(name, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    if (name.empty() || name == "." || name == "..") return "download";
    return name;
}

}  // namespace

std::filesystem::path uniqueDownloadPath(const std::filesystem::path& directory, std::string_view suggestedName,
                                         const std::function<bool(const std::filesystem::path&)>& exists) {
    const std::string name = safeFileName(suggestedName);
    auto candidate = directory / name;
    if (!exists(candidate)) return candidate;

    // Keep the extension last: "orvana-data.json" becomes "orvana-data (1).json".
    const auto dot = name.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && dot > 0;
    const std::string stem = hasExtension ? name.substr(0, dot) : name;
    const std::string extension = hasExtension ? name.substr(dot) : "";
    for (int n = 1;; ++n) {
        candidate = directory / (stem + " (" + std::to_string(n) + ")" + extension);
        if (!exists(candidate)) return candidate;
    }
}

}  // namespace orvana

#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace orvana {

// A path in `directory` for a download suggested as `suggestedName` that names no existing
// file: "report.json", then "report (1).json", "report (2).json" and so on. Only the last
// path component of the suggestion is used, so a page cannot write outside the directory.
std::filesystem::path uniqueDownloadPath(const std::filesystem::path& directory, std::string_view suggestedName,
                                         const std::function<bool(const std::filesystem::path&)>& exists);

}  // namespace orvana

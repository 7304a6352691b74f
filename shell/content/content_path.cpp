#include "content_path.hpp"

#include "utf8.hpp"

#include <array>

namespace orvana {

std::string resolveContentKey(std::string_view requestPath, const std::function<bool(std::string_view)>& hasKey) {
    std::string_view path = requestPath.substr(0, requestPath.find_first_of("?#"));
    if (path.ends_with('/')) path.remove_suffix(1);
    std::string decoded = percentDecode(path);
    if (decoded.starts_with('/')) decoded.erase(0, 1);
    if (decoded.empty()) decoded = "index.html";

    const std::array<std::string, 3> candidates{"/" + decoded, "/" + decoded + ".html", "/" + decoded + "/index.html"};
    for (const auto& key : candidates) {
        if (hasKey(key)) return key;
    }
    return "/index.html";
}

}  // namespace orvana

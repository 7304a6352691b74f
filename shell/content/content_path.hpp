#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace orvana {

// Maps the path of a content request ("/fonts.css?v=2", "/onboarding", "/%20x") to the key of
// the entry that answers it. Paths that name no entry get the start page, because the page
// routes by path and a reload on a deep path must still load the application.
std::string resolveContentKey(std::string_view requestPath, const std::function<bool(std::string_view)>& hasKey);

}  // namespace orvana

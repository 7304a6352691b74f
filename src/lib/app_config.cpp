#include "app_config.hpp"

namespace orvana {

bool isOwnOrigin(std::string_view uri) {
    const std::string_view origin = AppConfig::origin;
    if (!uri.starts_with(origin)) return false;
    // "orvana://localhost.evil/" and "orvana://localhost:1/" are other origins.
    return uri.size() == origin.size() || uri[origin.size()] == '/';
}

}  // namespace orvana

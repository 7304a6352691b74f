#include "navigation.hpp"

#include "app_config.hpp"

namespace orvana {

NavigationVerdict navigationVerdict(std::string_view uri) {
    if (isOwnOrigin(uri)) return NavigationVerdict::Follow;
    if (uri.starts_with("blob:") && isOwnOrigin(uri.substr(5))) return NavigationVerdict::Download;
    return NavigationVerdict::Refuse;
}

}  // namespace orvana

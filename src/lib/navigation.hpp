#pragma once

#include <string_view>

namespace orvana {

enum class NavigationVerdict {
    Follow,    // our own pages
    Download,  // a file one of our pages made (a data export, a share image): saved, never shown
    Refuse,    // everything else, about: and data: included, so the view never loses the bridge
};

NavigationVerdict navigationVerdict(std::string_view uri);

}  // namespace orvana

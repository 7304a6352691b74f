#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvana {

// Why `base` cannot be the model service's base address (an absolute http or https address with a
// host and no user name, query or fragment); nothing when it can.
std::optional<std::string> modelBaseProblem(std::string_view base);

// True when `url` lies under `base`, compared as parsed addresses rather than text: the same
// scheme, host and port, and the base's path segments are the first segments of the url's path.
// User info, dot segments and encoded slashes never pass, so neither a look-alike host
// ("http://127.0.0.1:8080.evil.example/") nor a path trick reaches another server or path.
bool isUnderModelBase(std::string_view url, std::string_view base);

}  // namespace orvana

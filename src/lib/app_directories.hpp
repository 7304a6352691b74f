#pragma once

#include <optional>
#include <string>

namespace orvana {

// The app's own folders under the XDG data, cache and config homes, named after its identifier.
std::string appDataDirectory();
std::string appCacheDirectory();
std::string appConfigDirectory();

// Creates `path` (and missing parents) readable by this user only, and tightens it to 0700 if it
// already existed: web storage in it holds password hashes. Returns the system's error text on failure.
std::optional<std::string> makePrivateDirectory(const std::string& path);

}  // namespace orvana

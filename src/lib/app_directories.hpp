#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvana {

// The app's own folders under the XDG data, cache and config homes, named after its identifier.
std::string appDataDirectory();
std::string appCacheDirectory();
std::string appConfigDirectory();

// Creates `path` (and missing parents) readable by this user only, and tightens it to 0700 if it
// already existed: web storage in it holds password hashes. Returns the system's error text on failure.
std::optional<std::string> makePrivateDirectory(const std::string& path);

// Replaces `directory`/`name` with `contents` in one step (a temporary file created 0600, then
// renamed), in a private directory. Returns the error text on failure.
std::optional<std::string> writePrivateFile(const std::string& directory, const std::string& name, std::string_view contents);

}  // namespace orvana

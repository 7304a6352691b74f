#include "app_directories.hpp"

#include "app_config.hpp"
#include "glib_ptr.hpp"

#include <glib/gstdio.h>

#include <cerrno>
#include <cstring>

namespace orvana {

namespace {

constexpr int kPrivate = 0700;

std::string appDirectory(const char* base) { return std::string(base) + "/" + std::string(AppConfig::applicationId); }

}  // namespace

std::string appDataDirectory() { return appDirectory(g_get_user_data_dir()); }
std::string appCacheDirectory() { return appDirectory(g_get_user_cache_dir()); }
std::string appConfigDirectory() { return appDirectory(g_get_user_config_dir()); }

std::optional<std::string> makePrivateDirectory(const std::string& path) {
    if (g_mkdir_with_parents(path.c_str(), kPrivate) != 0 || g_chmod(path.c_str(), kPrivate) != 0) {
        return path + ": " + std::strerror(errno);
    }
    return std::nullopt;
}

std::optional<std::string> writePrivateFile(const std::string& directory, const std::string& name, std::string_view contents) {
    if (auto problem = makePrivateDirectory(directory)) return problem;
    const std::string path = directory + "/" + name;
    ErrorSlot error;
    if (!g_file_set_contents_full(path.c_str(), contents.data(), static_cast<gssize>(contents.size()),
                                  G_FILE_SET_CONTENTS_CONSISTENT, 0600, error.out())) {
        return std::string(error.message());
    }
    return std::nullopt;
}

}  // namespace orvana

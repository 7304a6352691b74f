#include "app_directories.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using orvana::makePrivateDirectory;
namespace fs = std::filesystem;

namespace {

mode_t modeOf(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

}  // namespace

TEST(PrivateDirectory, CreatedAndTightenedToTheUserOnly) {
    const fs::path root = fs::temp_directory_path() / ("orvana-private-" + std::to_string(::getpid()));
    fs::remove_all(root);

    const fs::path fresh = root / "data" / "com.orvana.desktop";
    EXPECT_EQ(makePrivateDirectory(fresh), std::nullopt);
    EXPECT_EQ(modeOf(fresh), 0700u);

    const fs::path existing = root / "cache";
    fs::create_directories(existing);
    ::chmod(existing.c_str(), 0755);
    EXPECT_EQ(makePrivateDirectory(existing), std::nullopt);
    EXPECT_EQ(modeOf(existing), 0700u);

    const fs::path blocked = root / "file";
    { std::ofstream(blocked) << "x"; }
    EXPECT_NE(makePrivateDirectory((blocked / "below").string()), std::nullopt);
    fs::remove_all(root);
}

#pragma once

#include "lesson_text.hpp"

#include <glib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvana::content::testing {

inline const std::filesystem::path kGoodCourse = std::filesystem::path(ORVANA_BUILDER_FIXTURES) / "good";
inline const std::filesystem::path kGoodDictionary = std::filesystem::path(ORVANA_BUILDER_FIXTURES) / "dictionary";

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> keys(const Json& object) {
    std::vector<std::string> out;
    for (const auto& [key, _] : object.items()) out.push_back(key);
    return out;
}

inline std::string sha256Of(const std::string& data) {
    return std::unique_ptr<gchar, decltype(&g_free)>(
               g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(data.data()), data.size()),
               g_free)
        .get();
}

inline Json readJson(const std::filesystem::path& path) { return Json::parse(readFile(path)); }

inline void writeJson(const std::filesystem::path& path, const Json& json) { std::ofstream(path) << json.dump(2); }

// A fresh directory, removed with everything in it when the test ends.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvana-builder-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// A copy of the good course that a test may change.
inline std::filesystem::path copyGoodCourse(const TempDir& dir) {
    const auto lessons = dir / "lessons";
    std::filesystem::create_directories(lessons);
    std::filesystem::copy(kGoodCourse, lessons, std::filesystem::copy_options::recursive);
    return lessons;
}

// A copy of the good dictionary sources, written for the good course, that a test may change.
inline std::filesystem::path copyGoodDictionary(const TempDir& dir) {
    const auto dictionary = dir / "dictionary";
    std::filesystem::create_directories(dictionary);
    std::filesystem::copy(kGoodDictionary, dictionary, std::filesystem::copy_options::recursive);
    return dictionary;
}

}  // namespace orvana::content::testing

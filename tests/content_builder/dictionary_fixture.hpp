#pragma once

#include "builder_fixture.hpp"
#include "content_build.hpp"

#include <gtest/gtest.h>

namespace orvana::content::testing {

inline BuildOptions dictionaryBuild(const TempDir& dir, const std::filesystem::path& lessons,
                                    const std::filesystem::path& dictionary, const std::string& output = "out") {
    BuildOptions options{lessons, dir / output, dir / ("generated-" + output)};
    options.dictionary = dictionary;
    return options;
}

// The good course and the good dictionary, built once per test.
class BuiltDictionary : public ::testing::Test {
protected:
    void SetUp() override {
        lessons = copyGoodCourse(dir);
        sources = copyGoodDictionary(dir);
        report = buildContent(dictionaryBuild(dir, lessons, sources));
        ASSERT_TRUE(report.problems.empty()) << report.problems.front();
        ASSERT_TRUE(report.dictionary.has_value());
    }
    const DictionaryReport& dictionary() const { return *report.dictionary; }
    std::filesystem::path out(const std::string& name) const { return dir / "out" / name; }

    TempDir dir;
    std::filesystem::path lessons;
    std::filesystem::path sources;
    BuildReport report;
};

}  // namespace orvana::content::testing

#include "content_build.hpp"

#include "build_files.hpp"
#include "course_database.hpp"
#include "lesson_checker.hpp"
#include "lesson_render.hpp"
#include "syllabus.hpp"

#include <algorithm>
#include <map>

namespace orvana::content {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCoursePrefix = "ov-curriculum-";
constexpr std::string_view kDatabaseEnding = "SQLite.db";

std::vector<SourceLesson> readSources(const BuildOptions& options, CheckResult& checks) {
    std::vector<fs::path> files;
    if (fs::is_directory(options.lessons)) {
        for (const auto& entry : fs::directory_iterator(options.lessons)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());

    std::vector<SourceLesson> lessons;
    for (const auto& path : files) {
        const std::string file = path.string();
        const auto id = parseLessonId(path.stem().string());
        if (!id) {
            checks.problems.push_back(file + ": not a lesson of the course (files are named <id>.json for lessons "
                                             "1.0–1.21, 2.0–2.18, 3.0–3.15, 4.0–4.13, 5.0–5.13 and 6.0–6.10)");
            continue;
        }
        try {
            lessons.push_back({file, *id, Json::parse(readText(path))});
        } catch (const Json::parse_error& error) {
            checks.problems.push_back(file + ": lesson " + id->text() + ": not valid JSON (" + error.what() + ")");
        }
    }
    for (const auto& lesson : lessons) checkLesson(lesson, checks);
    checkUnits(lessons, checks);
    std::sort(lessons.begin(), lessons.end(), [](const SourceLesson& a, const SourceLesson& b) {
        return std::pair(a.id.unit, a.id.number) < std::pair(b.id.unit, b.id.number);
    });
    return lessons;
}

// Removes course databases of other versions, so only the current ones are shipped.
void removeStaleDatabases(const fs::path& output, const std::vector<CourseFile>& files) {
    for (const auto& entry : fs::directory_iterator(output)) {
        const auto name = entry.path().filename().string();
        if (!name.starts_with(kCoursePrefix)) continue;
        const bool current = std::any_of(files.begin(), files.end(), [&](const CourseFile& file) {
            return name == file.name + std::string(kDatabaseEnding);
        });
        if (!current) fs::remove(entry.path());
    }
}

}  // namespace

BuildReport buildContent(const BuildOptions& options) {
    BuildReport report;
    CheckResult checks;
    const auto lessons = readSources(options, checks);

    std::map<std::string, const SourceLesson*> byId;
    for (const auto& lesson : lessons) byId[lesson.id.text()] = &lesson;
    for (const auto& id : courseLessons()) {
        const auto text = id.text();
        if (byId.contains(text)) {
            report.present.push_back(text);
            continue;
        }
        report.missing.push_back(text);
        if (options.requireComplete) {
            checks.problems.push_back((options.lessons / (text + ".json")).string() + ": lesson " + text + " is missing");
        }
    }
    std::optional<CheckedDictionary> dictionary;
    if (!options.dictionary.empty()) {
        dictionary = checkDictionary(options.dictionary, lessons, options.requireDictionaryComplete, checks.problems);
    }
    report.problems = std::move(checks.problems);
    report.englishWithThai = std::move(checks.englishWithThai);
    // The course-wide review reads lessons that passed their own checks.
    if (report.problems.empty()) {
        const auto syllabus = options.syllabus.empty() ? Syllabus{} : parseSyllabus(readText(options.syllabus));
        report.review = reviewCourse(lessons, syllabus, options.rules);
        for (const auto& finding : report.review.findings) {
            if (finding.severity == Severity::Error) {
                report.problems.push_back(byId.at(finding.lesson)->file + ": lesson " + finding.lesson + ", " +
                                          finding.message);
            }
        }
        if (!options.findings.empty()) writeLessonFindings(report.review, report.present, options.findings);
    }
    if (!report.problems.empty()) return report;

    fs::create_directories(options.output);
    fs::create_directories(options.generated);

    std::vector<CatalogSummaryEntry> summary;
    for (const auto& lesson : lessons) summary.push_back({lesson.id.text(), Json(), Json::object()});

    // Each database is written under a working name first: its final name carries the version,
    // which is known only once every file exists.
    std::vector<std::pair<CourseFile, fs::path>> built;
    for (const auto locale : kLocales) {
        const std::string localeKey(locale);
        std::size_t fallbacks = 0;
        std::vector<LessonRow> rows;
        for (std::size_t i = 0; i < lessons.size(); ++i) {
            const auto& lesson = lessons[i];
            const Json payload = renderPayload(lesson.json, locale, fallbacks);
            const Json catalog = renderCatalog(payload);
            summary[i].title[localeKey] = payload.at("title");
            if (locale == "en") summary[i].contentSummary = catalog.at("contentSummary");
            rows.push_back({lesson.id.text(), lesson.id.unit, lesson.id.number, payload.dump(), catalog.dump()});
        }
        report.fallbacks.emplace_back(localeKey, fallbacks);

        const auto working = options.output / (std::string(kCoursePrefix) + localeKey + ".db.building");
        writeCourseDatabase(working, rows);
        const std::string bytes = readText(working);
        built.push_back({CourseFile{localeKey, "", "", bytes.size(), sha256Hex(bytes), rows.size()}, working});
    }

    // The dataset version covers every built file, so any change gives every file a new name.
    std::string digests;
    for (const auto& [file, _] : built) digests += file.locale + " " + file.sha256 + "\n";
    report.version = sha256Hex(digests).substr(0, 16);
    for (auto& [file, working] : built) {
        file.version = report.version;
        file.name = std::string(kCoursePrefix) + file.locale + "-" + report.version;
        fs::rename(working, options.output / (file.name + std::string(kDatabaseEnding)));
        report.files.push_back(file);
    }
    removeStaleDatabases(options.output, report.files);

    if (dictionary) report.dictionary = writeDictionary(*dictionary, options.output);

    writeIfChanged(options.generated / "contentManifest.ts",
                   manifestModule(report.files, report.version, report.dictionary ? &report.dictionary->manifest : nullptr));
    writeIfChanged(options.generated / "catalogSummary.ts", catalogSummaryModule(summary));
    writeIfChanged(options.output / "coverage.txt", coverageReport(report));
    return report;
}

std::string coverageReport(const BuildReport& report) {
    std::string out = "Course content coverage\n\n";
    out += "Lessons present: " + std::to_string(report.present.size()) + " of " +
           std::to_string(report.present.size() + report.missing.size()) + "\n";
    if (!report.missing.empty()) {
        out += "Missing:";
        for (const auto& id : report.missing) out += " " + id;
        out += "\n";
    }
    out += "Dataset version: " + report.version + "\n\n";
    out += "Texts shown in English for want of a translation:\n";
    for (const auto& [locale, count] : report.fallbacks) {
        out += "  " + locale + std::string(8 - std::min<std::size_t>(locale.size(), 7), ' ') + std::to_string(count) +
               "\n";
    }
    out += "\nEnglish texts that contain Thai (" + std::to_string(report.englishWithThai.size()) +
           "), listed for a human look:\n";
    for (const auto& line : report.englishWithThai) out += "  " + line + "\n";
    return out + "\n" + reviewReport(report.review);
}

std::string coverageSummary(const BuildReport& report, const fs::path& reportPath) {
    std::string out = "course: " + std::to_string(report.present.size()) + " of " +
                      std::to_string(report.present.size() + report.missing.size()) + " lessons, version " +
                      report.version + "\n";
    out += "english fallbacks:";
    for (const auto& [locale, count] : report.fallbacks) {
        if (locale != "en") out += " " + locale + " " + std::to_string(count);
    }
    out += "\n" + reviewSummary(report.review);
    out += std::to_string(report.englishWithThai.size()) + " English texts contain Thai; these and the review's findings "
           "are listed in " + reportPath.string() + "\n";
    return out;
}

}  // namespace orvana::content

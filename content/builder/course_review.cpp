#include "course_review.hpp"

#include "answer_keys.hpp"
#include "thai_words.hpp"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace orvana::content {

namespace {

Severity failing(bool fails) { return fails ? Severity::Error : Severity::Warning; }

std::string_view severityName(Severity severity) {
    switch (severity) {
        case Severity::Error: return "error";
        case Severity::Warning: return "warning";
        case Severity::Note: return "note";
    }
    return "";
}

std::string line(const Finding& finding) {
    return std::string(severityName(finding.severity)) + " " + finding.check + ": " + finding.message;
}

std::string percent(std::size_t part, std::size_t whole) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(1) << (whole == 0 ? 100.0 : 100.0 * part / whole) << "%";
    return out.str();
}

}  // namespace

std::size_t CourseReview::count(std::string_view check) const {
    return std::count_if(findings.begin(), findings.end(), [&](const Finding& f) { return f.check == check; });
}

CourseReview reviewCourse(const std::vector<SourceLesson>& lessons, const Syllabus& syllabus, const ReviewRules& rules,
                          const ReviewedItems& reviewed) {
    const ThaiWordBreaker breaker;
    CourseReview review;
    const auto take = [&](std::vector<Finding>&& findings) {
        std::move(findings.begin(), findings.end(), std::back_inserter(review.findings));
    };

    take(reviewAnswerKeys(lessons, breaker, reviewed));

    auto romanization = reviewRomanization(lessons, syllabus, breaker, failing(rules.romanizationFails));
    review.tones = romanization.tones;
    review.inconsistentRomanizations = romanization.inconsistent;
    take(std::move(romanization.findings));

    auto coverage = reviewCoverage(lessons, syllabus, breaker, failing(rules.practiceFails));
    review.keyWordsWithoutPractice = coverage.keyWordsWithoutPractice;
    review.untaughtWords = coverage.untaughtWords;
    review.coverage = std::move(coverage.lessons);
    take(std::move(coverage.findings));
    return review;
}

std::string reviewSummary(const CourseReview& review) {
    const auto checked = review.tones.agree + review.tones.disagree;
    return "review: tones agree in " + std::to_string(review.tones.agree) + " of " + std::to_string(checked) +
           " checked words (" + percent(review.tones.agree, checked) + ", " + std::to_string(review.tones.unparsed) +
           " not checked); " + std::to_string(review.inconsistentRomanizations) + " inconsistent romanizations; " +
           std::to_string(review.keyWordsWithoutPractice) + " key words without practice; " +
           std::to_string(review.untaughtWords) + " untaught exercise words; " +
           std::to_string(review.count("fill-in")) + " fill-in and " + std::to_string(review.count("word order")) +
           " word-order warnings\n";
}

std::string reviewReport(const CourseReview& review) {
    std::string out = "Course review\n\n  " + reviewSummary(review);
    out += "\nPractice per lesson (key words practised, vocabulary entries practised):\n";
    for (const auto& lesson : review.coverage) {
        out += "  " + lesson.lesson + std::string(6 - std::min<std::size_t>(lesson.lesson.size(), 5), ' ') +
               std::to_string(lesson.keyWordsPractised) + "/" + std::to_string(lesson.keyWords) + " key words, " +
               std::to_string(lesson.vocabularyPractised) + "/" + std::to_string(lesson.vocabulary) +
               " vocabulary\n";
    }
    out += "\nFindings (" + std::to_string(review.findings.size()) + "):\n";
    for (const auto& finding : review.findings) out += "  " + finding.lesson + " " + line(finding) + "\n";
    return out;
}

void writeLessonFindings(const CourseReview& review, const std::vector<std::string>& lessons,
                         const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory);
    for (const auto& lesson : lessons) {
        const auto path = directory / (lesson + ".txt");
        std::ofstream out(path, std::ios::binary);
        for (const auto& finding : review.findings) {
            if (finding.lesson == lesson) out << line(finding) << "\n";
        }
        if (!out) throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace orvana::content

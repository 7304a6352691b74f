// Checks the course and dictionary sources and builds the course databases, the dictionary files,
// the content manifest and the built-in catalog summary.
// Usage: orvana-content-builder [--require-complete] [--syllabus SYLLABUS.md] [--findings <directory>]
//        [--dictionary <directory> [--require-dictionary-complete]]
//        <lessons directory> <output directory> <generated directory>
#include "content_build.hpp"

#include <iostream>

int main(int argc, char** argv) {
    orvana::content::BuildOptions options;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--require-complete") {
            options.requireComplete = true;
        } else if (argument == "--require-dictionary-complete") {
            options.requireDictionaryComplete = true;
        } else if (argument == "--dictionary" && i + 1 < argc) {
            options.dictionary = argv[++i];
        } else if (argument == "--syllabus" && i + 1 < argc) {
            options.syllabus = argv[++i];
        } else if (argument == "--findings" && i + 1 < argc) {
            options.findings = argv[++i];
        } else {
            paths.push_back(argument);
        }
    }
    if (paths.size() != 3 || (options.requireDictionaryComplete && options.dictionary.empty())) {
        std::cerr << "usage: orvana-content-builder [--require-complete] [--syllabus SYLLABUS.md] [--findings <directory>] "
                     "[--dictionary <directory> [--require-dictionary-complete]] <lessons directory> <output directory> "
                     "<generated directory>\n";
        return 2;
    }
    options.lessons = paths[0];
    options.output = paths[1];
    options.generated = paths[2];

    try {
        const auto report = orvana::content::buildContent(options);
        if (!report.problems.empty()) {
            for (const auto& problem : report.problems) std::cerr << problem << "\n";
            std::cerr << "orvana-content-builder: " << report.problems.size()
                      << " problem(s) in the content sources; nothing was written\n";
            return 1;
        }
        std::cout << orvana::content::coverageSummary(report, options.output / "coverage.txt");
        if (report.dictionary) std::cout << orvana::content::dictionarySummary(*report.dictionary, options.output);
    } catch (const std::exception& error) {
        std::cerr << "orvana-content-builder: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

#pragma once
// Many case files in one call against each case run alone: shared by the batch fuzz target
// and the batch tests (which the thread-sanitizer build runs).
//
// A list of case files, good and broken, is run once as a batch on several threads and then
// case by case. What must hold:
// - no case is lost: one JSON line per case, in the order given, naming its case;
// - each case ends with the status it has alone, with the same messages;
// - a completed case shows the same caption, grid and maxima as alone, and its report file
//   has the same bytes; a case leaves a report in the batch exactly when it does alone, and
//   the batch leaves no other file.

#include "cli/cli_app.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace gasdisp::batch_check {

namespace fs = std::filesystem;

struct CaseInput {
    std::string fileName; // several cases may share one
    std::string bytes;
    bool missing = false; // the file is named but not there
};

inline std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline std::set<std::string> filesUnder(const fs::path& folder) {
    std::set<std::string> files;
    if (fs::exists(folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files.insert(entry.path().string());
            }
        }
    }
    return files;
}

inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Runs the cases (two or more) as one call on `jobs` threads and each alone, in `folder`
// (emptied first). Returns what differs, or an empty text.
inline std::string compareWithSerialRuns(const std::vector<CaseInput>& cases, unsigned jobs,
                                         const fs::path& folder) {
    const RunClock clock = [] { return DateTime{2024, 3, 5, 14, 7, 9}; };
    fs::remove_all(folder);
    std::vector<std::string> paths;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const fs::path in = folder / "in" / std::to_string(k);
        fs::create_directories(in);
        const fs::path path = in / cases[k].fileName;
        if (!cases[k].missing) {
            std::ofstream(path, std::ios::binary) << cases[k].bytes;
        }
        paths.push_back(path.string());
    }

    const fs::path batchFolder = folder / "batch";
    fs::create_directories(batchFolder);
    std::vector<std::string> args = paths;
    args.insert(args.end(),
                {"--jobs", std::to_string(jobs), "--report-dir", batchFolder.string(), "--json"});
    std::ostringstream batchOut, batchErr;
    const int batchStatus = runCli(args, batchOut, batchErr, clock);
    const std::vector<std::string> lines = linesOf(batchOut.str());
    if (lines.size() != cases.size()) {
        return "the batch printed " + std::to_string(lines.size()) + " lines for " +
               std::to_string(cases.size()) + " cases";
    }

    std::set<std::string> batchReports;
    int highest = 0;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const std::string who = "case " + std::to_string(k) + " (" + paths[k] + ")";
        const nlohmann::json line = nlohmann::json::parse(lines[k], nullptr, false);
        if (line.is_discarded() || !line.is_object()) {
            return who + ": its line is not a JSON object";
        }
        if (line.value("case", std::string()) != paths[k]) {
            return who + ": the line names another case";
        }

        const fs::path aloneFolder = folder / "alone" / std::to_string(k);
        fs::create_directories(aloneFolder);
        std::ostringstream out, err;
        const int status =
            runCli({paths[k], "--report-dir", aloneFolder.string(), "--json"}, out, err, clock);
        highest = std::max(highest, status);
        if (line.value("exit", -1) != status) {
            return who + ": exit " + line["exit"].dump() + " in the batch, " +
                   std::to_string(status) + " alone";
        }
        // The batch's JSON carries texts that are not UTF-8 with replacement characters.
        const auto utf8 = [](const nlohmann::json& value) {
            return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        };
        if (utf8(line["messages"]) != utf8(nlohmann::json(linesOf(err.str())))) {
            return who + ": other messages in the batch than alone: " + utf8(line["messages"]) +
                   " against " + utf8(nlohmann::json(linesOf(err.str())));
        }
        const std::set<std::string> aloneFiles = filesUnder(aloneFolder);
        if (status != kExitCompleted && status != kExitReportFailed) {
            if (!aloneFiles.empty() || !line["report"].is_null()) {
                return who + ": a report of a case that did not complete";
            }
            continue;
        }
        const nlohmann::json alone = nlohmann::json::parse(out.str(), nullptr, false);
        if (alone.is_discarded()) {
            return who + ": its output alone is not JSON";
        }
        for (const char* key : {"caption", "grid", "cmax", "xmax", "stbmax", "warnings"}) {
            if (line[key] != alone[key]) {
                return who + ": \"" + key + "\" differs from the run alone";
            }
        }
        if (alone["report"].is_null() != line["report"].is_null()) {
            return who + ": a report in one run only";
        }
        if (!line["report"].is_null()) {
            const std::string report = line["report"].get<std::string>();
            batchReports.insert(fs::path(report).lexically_normal().string());
            if (fileBytes(report) != fileBytes(alone["report"].get<std::string>())) {
                return who + ": its report differs from the one written alone";
            }
        }
    }
    if (batchStatus != highest) {
        return "the batch ended with " + std::to_string(batchStatus) + ", the highest alone is " +
               std::to_string(highest);
    }
    std::set<std::string> written;
    for (const std::string& file : filesUnder(batchFolder)) {
        written.insert(fs::path(file).lexically_normal().string());
    }
    if (written != batchReports) {
        return "the batch left " + std::to_string(written.size()) + " files for " +
               std::to_string(batchReports.size()) + " reports";
    }
    return {};
}

// A list of cases built from choices: `below(n)` gives 0 .. n-1. Good case files, good ones
// with one value changed, cut short, random bytes or missing, under a few shared names.
inline std::vector<CaseInput> randomCaseList(const std::vector<std::string>& goodFiles,
                                             const std::function<int(int)>& below,
                                             const std::function<std::string()>& randomBytes) {
    static const char* const names[] = {"a.json",      "b.json", "leak.json",
                                        "leak-1.json", "case",   "c d.json"};
    static const char* const values[] = {"\"0\"", "\"-1\"", "\"ALL\"", "\"1E+39\"", "\"abc\"",
                                         "\"\"",  "null",   "12",      "\"0.5\"",   "\"5051\""};
    std::vector<CaseInput> cases(static_cast<std::size_t>(2 + below(7)));
    for (CaseInput& c : cases) {
        c.fileName = names[below(int(std::size(names)))];
        const std::string& good = goodFiles[static_cast<std::size_t>(below(int(goodFiles.size())))];
        switch (below(6)) {
        case 0:
        case 1:
            c.bytes = good;
            break;
        case 2: {
            // One value of the file replaced: refused, broken or still good.
            c.bytes = good;
            const std::size_t colon =
                c.bytes.find(": \"", static_cast<std::size_t>(below(int(c.bytes.size()))));
            const std::size_t end =
                colon == std::string::npos ? colon : c.bytes.find('"', colon + 3);
            if (end != std::string::npos) {
                c.bytes.replace(colon + 2, end - colon - 1, values[below(int(std::size(values)))]);
            }
            break;
        }
        case 3:
            c.bytes = good.substr(0, static_cast<std::size_t>(below(int(good.size()))));
            break;
        case 4:
            c.bytes = randomBytes();
            break;
        default:
            c.missing = true;
            break;
        }
    }
    return cases;
}

// The examples and the golden cases, as the good case files of a list.
inline std::vector<std::string> goodCaseFiles(const fs::path& sourceFolder) {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(sourceFolder / "examples")) {
        paths.push_back(entry.path());
    }
    for (const auto& entry : fs::directory_iterator(sourceFolder / "tests" / "golden")) {
        paths.push_back(entry.path() / "case.json");
    }
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> files;
    for (const fs::path& path : paths) {
        files.push_back(fileBytes(path));
    }
    return files;
}

} // namespace gasdisp::batch_check

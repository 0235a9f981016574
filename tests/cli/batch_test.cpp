// Many case files in one call: each case on its own, in the order given, with its own
// report folder; the same bytes whatever the number of threads.

#include "cli/cli_app.h"
#include "cli/report_folders.h"
#include "tests/cli/cli_run.h"
#include "tests/fuzz/batch_check.h"
#include "tests/support/files.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

namespace gasdisp {
namespace {

namespace fs = std::filesystem;
using cli_test::CliRun;
using cli_test::example;

const DateTime kStamp{2024, 3, 5, 14, 7, 9};

// Every file under a folder with its bytes, by its path inside the folder.
std::map<std::string, std::string> filesUnder(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            files[fs::relative(entry.path(), folder).string()] = bytes.str();
        }
    }
    return files;
}

std::vector<nlohmann::json> jsonLines(const std::string& out) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

class Batch : public ::testing::Test {
  protected:
    void SetUp() override { fs::create_directories(reports()); }

    static CliRun run(const std::vector<std::string>& args) {
        return cli_test::runCaptured(args, [] { return kStamp; });
    }
    fs::path writeCase(const fs::path& relative, const std::string& text) {
        const fs::path path = dir_ / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path;
    }
    fs::path reports() const { return dir_ / "reports"; }
    test_support::ScratchFolder scratch_{"batch"};
    fs::path dir_ = scratch_.path();
};

TEST_F(Batch, ABrokenCaseDoesNotStopTheOthers) {
    const std::string broken = writeCase("broken.json", R"({"leak": {"rate": 5}, "weather": {}})");
    const CliRun r = run({example("ammonia_ground.json"), broken, example("hot_stack.json"),
                          "--json", "--report-dir", reports().string()});
    EXPECT_EQ(r.status, kExitBadCaseFile);
    const std::vector<nlohmann::json> lines = jsonLines(r.out);
    ASSERT_EQ(lines.size(), 3u) << r.out;

    EXPECT_EQ(lines[0]["case"], example("ammonia_ground.json"));
    EXPECT_EQ(lines[0]["exit"], 0);
    EXPECT_EQ(lines[0]["grid"][1][1], "11.66444");
    EXPECT_EQ(lines[0]["messages"], nlohmann::json::array());
    EXPECT_EQ(lines[0]["report"], (reports() / "ammonia_ground" / "RESULTS1.txt").string());

    EXPECT_EQ(lines[1]["case"], broken);
    EXPECT_EQ(lines[1]["exit"], 2);
    ASSERT_EQ(lines[1]["messages"].size(), 1u);
    EXPECT_NE(lines[1]["messages"][0].get<std::string>().find("weather"), std::string::npos);
    for (const char* field : {"caption", "grid", "report", "cmax", "xmax", "stbmax"}) {
        EXPECT_TRUE(lines[1][field].is_null()) << field;
    }

    EXPECT_EQ(lines[2]["exit"], 0);
    EXPECT_EQ(lines[2]["report"], (reports() / "hot_stack" / "RESULTS.TXT").string());
    EXPECT_EQ(lines[2]["grid"].size(), 51u);

    EXPECT_EQ(filesUnder(reports()).size(), 2u) << "nothing for the broken case";
    EXPECT_FALSE(fs::exists(reports() / "broken"));
}

TEST_F(Batch, TheHighestStatusWinsAndMessagesFollowTheirCase) {
    // A refusal (1) and a report folder that cannot be made (3): the exit status is 3.
    const std::string refused = writeCase("refused.json", R"({
      "leak": {"rate_known": "yes", "release": "continuous", "rate": "0", "molecular_weight": "17"}})");
    const fs::path notAFolder = dir_ / "plain_file";
    std::ofstream(notAFolder) << "x";
    const CliRun r =
        run({refused, example("ammonia_ground.json"), "--report-dir", notAFolder.string()});
    EXPECT_EQ(r.status, kExitReportFailed);
    EXPECT_EQ(r.out, "== " + refused + "\n== " + example("ammonia_ground.json") + "\n" +
                         run({example("ammonia_ground.json"), "--no-report"}).out)
        << "each case's caption and grid follow its line";
    const std::size_t first = r.err.find("== " + refused + "\n");
    const std::size_t second = r.err.find("== " + example("ammonia_ground.json") + "\n");
    ASSERT_NE(first, std::string::npos) << r.err;
    ASSERT_NE(second, std::string::npos) << r.err;
    EXPECT_LT(r.err.find("PLEASE ENTER CORRECT VALUE FOR LEAK RATE"), second);
    EXPECT_NE(r.err.find("THE REPORT FOLDER " + (notAFolder / "ammonia_ground").string() +
                         " COULD NOT BE CREATED"),
              std::string::npos)
        << r.err;
}

TEST_F(Batch, CaseFilesOfTheSameNameGetFoldersOfTheirOwn) {
    const fs::path ground = writeCase("north/leak.json", "");
    fs::copy_file(example("ammonia_ground.json"), ground, fs::copy_options::overwrite_existing);
    const fs::path puff = writeCase("south/leak.json", "");
    fs::copy_file(example("chlorine_puff.json"), puff, fs::copy_options::overwrite_existing);
    const CliRun r = run({ground.string(), puff.string(), "--report-dir", reports().string()});
    ASSERT_EQ(r.status, kExitCompleted) << r.err;
    const auto files = filesUnder(reports());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_NE(files.at("leak-1/RESULTS1.txt").find("C O N T I N U O U S"), std::string::npos);
    EXPECT_NE(files.at("leak-2/RESULTS1.txt").find("I N S T A N T A N E O U S"), std::string::npos);
}

TEST(ReportFolders, NamesAndNumbers) {
    const fs::path dir = "out";
    const struct {
        std::vector<std::string> cases;
        std::vector<std::string> folders;
    } table[] = {
        {{"a/leak.json"}, {"out"}}, // a single case reports where it always did
        {{"a/leak.json", "b/gas.JSON", "c/notes.txt"}, {"out/leak", "out/gas", "out/notes.txt"}},
        {{"a/leak.json", "b/leak.json", "a/leak.json"}, {"out/leak-1", "out/leak-2", "out/leak-3"}},
        // leak-1 is another case's own name: the numbering steps over it.
        {{"a/leak.json", "leak-1.json", "b/leak.json"}, {"out/leak-2", "out/leak-1", "out/leak-3"}},
        // No name that would be the report folder itself or its parent.
        {{"a/.json", "b/..json", "c/...json"}, {"out/.json", "out/..json", "out/...json"}},
    };
    for (const auto& row : table) {
        std::vector<fs::path> expected(row.folders.begin(), row.folders.end());
        EXPECT_EQ(reportFolders(row.cases, dir), expected) << row.cases[0];
    }
}

TEST_F(Batch, ParallelRunsGiveTheSameBytesAsSerialOnes) {
    std::vector<std::string> cases;
    for (const auto& entry : fs::directory_iterator(fs::path(GASDISP_SOURCE_DIR) / "examples")) {
        cases.push_back(entry.path().string());
    }
    std::sort(cases.begin(), cases.end());
    cases.push_back(writeCase("broken.json", "{").string());
    cases.push_back(writeCase("low_wind.json", R"({
      "leak": {"rate_known": "yes", "release": "continuous", "rate": "1000", "molecular_weight": "17"},
      "dispersion": {"location": "ground", "wind_speed": "1.5", "stability": "F", "distance": "ALL",
                     "duration": "20"}})")
                        .string());
    // Twice over, so that more cases than threads are waiting.
    const std::size_t distinct = cases.size();
    for (std::size_t k = 0; k < distinct; ++k) {
        cases.push_back(cases[k]);
    }

    const fs::path folder = dir_ / "reports";
    for (const bool json : {false, true}) {
        std::map<std::string, CliRun> runs;
        std::map<std::string, std::map<std::string, std::string>> files;
        for (const char* jobs : {"1", "4"}) {
            fs::remove_all(folder);
            fs::create_directories(folder);
            std::vector<std::string> args = cases;
            args.insert(args.end(), {"--jobs", jobs, "--report-dir", folder.string()});
            if (json) {
                args.push_back("--json");
            }
            runs[jobs] = run(args);
            files[jobs] = filesUnder(folder);
        }
        EXPECT_EQ(runs["1"].status, kExitBadCaseFile);
        EXPECT_EQ(runs["4"].status, runs["1"].status);
        // Compared whole, without printing megabytes when they differ.
        EXPECT_TRUE(runs["4"].out == runs["1"].out) << "standard output, json " << json;
        EXPECT_TRUE(runs["4"].err == runs["1"].err) << "standard error, json " << json;
        EXPECT_EQ(files["1"].size(), 2 * (distinct - 2)) << "a report for every completed case";
        EXPECT_TRUE(files["4"] == files["1"]) << "reports, json " << json;
    }
}

TEST_F(Batch, NoReportWritesNothing) {
    std::ofstream(reports() / "RESULTS1.txt") << "an earlier run";
    const CliRun single =
        run({example("ammonia_ground.json"), "--no-report", "--report-dir", reports().string()});
    EXPECT_EQ(single.status, kExitCompleted);
    EXPECT_NE(single.out.find("11.66444"), std::string::npos);
    const CliRun many = run({example("ammonia_ground.json"), example("hot_stack.json"), "--json",
                             "--no-report", "--report-dir", reports().string()});
    EXPECT_EQ(many.status, kExitCompleted) << many.err;
    for (const nlohmann::json& line : jsonLines(many.out)) {
        EXPECT_TRUE(line["report"].is_null());
        EXPECT_EQ(line["exit"], 0);
    }
    // Even a report folder that cannot be written makes no difference.
    EXPECT_EQ(
        run({example("hot_stack.json"), "--no-report", "--report-dir", (dir_ / "missing").string()})
            .status,
        kExitCompleted);
    const auto files = filesUnder(reports());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files.begin()->second, "an earlier run") << "an old report is not touched";
    EXPECT_EQ(std::distance(fs::directory_iterator(reports()), fs::directory_iterator()), 1)
        << "no sub-folders";
}

TEST_F(Batch, ASingleCaseIsNoBatch) {
    const CliRun r = run({example("vent_at_height_all.json"), "--json", "--jobs", "3",
                          "--report-dir", reports().string()});
    ASSERT_EQ(r.status, kExitCompleted);
    EXPECT_EQ(r.out.rfind("{\n  \"caption\": ", 0), 0u) << "one pretty-printed object";
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_FALSE(j.contains("case"));
    EXPECT_EQ(j["report"], (reports() / "RESULTS1.txt").string());
    EXPECT_TRUE(fs::exists(reports() / "RESULTS1.txt"));
}

// The batch fuzz target's check on a fixed set of random lists, so that the thread-sanitizer
// build runs it: good, changed, cut-short, random and missing case files under shared names.
TEST_F(Batch, RandomListsGiveWhatEachCaseGivesAlone) {
    const std::vector<std::string> good = batch_check::goodCaseFiles(fs::path(GASDISP_SOURCE_DIR));
    std::mt19937 random(20240517);
    const auto below = [&random](int n) { return n <= 1 ? 0 : int(random() % unsigned(n)); };
    const auto bytes = [&below] {
        std::string text(std::size_t(below(120)), ' ');
        for (char& c : text) {
            c = char(below(256));
        }
        return text;
    };
    for (int list = 0; list < 12; ++list) {
        const std::vector<batch_check::CaseInput> cases =
            batch_check::randomCaseList(good, below, bytes);
        EXPECT_EQ(batch_check::compareWithSerialRuns(cases, 4, dir_ / "random"), "")
            << "list " << list << " of " << cases.size() << " cases";
    }
}

} // namespace
} // namespace gasdisp

namespace gasdisp {
namespace {

// Cases naming chemicals on several threads share the one chemical list, read once by
// whichever asks first; the zones are those of the same cases run one after another.
TEST_F(Batch, ThreatZonesOfParallelCasesShareTheChemicalList) {
    const char* gases[] = {"AMMONIA", "7782-50-5", "hydrogen sulfide", "Propane"};
    std::vector<std::string> cases;
    for (int copy = 0; copy < 3; ++copy) {
        for (const char* gas : gases) {
            cases.push_back(
                writeCase("case" + std::to_string(cases.size()) + ".json", std::string(R"({
      "leak": {"rate_known": "yes", "release": "continuous", "rate": "5000", "molecular_weight": "17"},
      "dispersion": {"location": "ground", "wind_speed": "5", "stability": "ALL", "distance": "ALL",
                     "duration": "20"},
      "hazard": {"gas": ")") + gas + "\"}}")
                    .string());
        }
    }
    const fs::path list = fs::path(GASDISP_SOURCE_DIR) / "data" / "pac-rev29a.csv";
    std::map<std::string, std::string> outs;
    for (const char* jobs : {"1", "4"}) {
        std::vector<std::string> args = cases;
        args.insert(args.end(), {"--jobs", jobs, "--json", "--no-report"});
        std::ostringstream out, err;
        EXPECT_EQ(runCli(
                      args, out, err, [] { return kStamp; }, list),
                  kExitCompleted)
            << err.str();
        outs[jobs] = out.str();
    }
    EXPECT_TRUE(outs["4"] == outs["1"]);
    const auto lines = jsonLines(outs["4"]);
    ASSERT_EQ(lines.size(), cases.size());
    EXPECT_EQ(lines[1]["gas"]["name"], "Chlorine");
    EXPECT_EQ(lines[1]["threat_zones"].size(), 18u);
}

} // namespace
} // namespace gasdisp

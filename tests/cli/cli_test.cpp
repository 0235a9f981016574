#include "cli/cli_app.h"
#include "report/model_limits.h"
#include "tests/cli/cli_run.h"
#include "tests/support/files.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace gasdisp {
namespace {

namespace fs = std::filesystem;
using cli_test::CliRun;
using cli_test::example;

class Cli : public ::testing::Test {
  protected:
    static CliRun run(const std::vector<std::string>& args) { return cli_test::runCaptured(args); }
    fs::path writeCase(const std::string& text) {
        const fs::path path = dir_ / "case.json";
        std::ofstream(path) << text;
        return path;
    }
    test_support::ScratchFolder scratch_{"cli"};
    fs::path dir_ = scratch_.path();
};

TEST_F(Cli, EveryExampleRunsAndLeavesItsReport) {
    for (const auto& entry : fs::directory_iterator(fs::path(GASDISP_SOURCE_DIR) / "examples")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const CliRun r = run({entry.path().string(), "--report-dir", dir_.string()});
        EXPECT_EQ(r.status, kExitCompleted) << entry.path() << r.err;
        EXPECT_TRUE(r.err.empty()) << r.err;
        EXPECT_TRUE(fs::exists(dir_ / "RESULTS1.txt") || fs::exists(dir_ / "RESULTS.TXT"))
            << entry.path();
        EXPECT_NE(r.out.find("DISTANCE(in M)/ST.CLASS -->"), std::string::npos);
    }
}

TEST_F(Cli, PrintsTheCaptionAndTheGrid) {
    const CliRun r = run({example("ammonia_ground.json"), "--report-dir", dir_.string()});
    EXPECT_EQ(r.out,
              "GLCs FOR GROUND LEVEL CONTINUOUS RELEASE OF 1000 Kgs/Hr. OF GAS FOR A DURATION OF  "
              "20 M WITH  5 M/Sec WIND VELOCITY.\n\n"
              "DISTANCE(in M)/ST.CLASS -->    D(ppm)\n"
              "1000                         11.66444\n");
}

TEST_F(Cli, JsonOutput) {
    const CliRun r =
        run({example("vent_at_height_all.json"), "--report-dir", dir_.string(), "--json"});
    ASSERT_EQ(r.status, kExitCompleted) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["grid"].size(), 51u);
    EXPECT_EQ(j["grid"][0][0], "DISTANCE(in M)/ST.CLASS -->");
    EXPECT_EQ(j["grid"][0][6], "F(ppm)");
    EXPECT_EQ(j["grid"][50][0], "5000");
    EXPECT_EQ(j["report"], (dir_ / "RESULTS1.txt").string());
    EXPECT_TRUE(j["stbmax"].is_string() && j["stbmax"].get<std::string>().size() == 1);
    EXPECT_GT(j["cmax"].get<double>(), 0.0);
    EXPECT_EQ(std::fmod(j["xmax"].get<double>(), 100.0), 0.0);
}

TEST_F(Cli, BadCaseFilesAreRefusedWithTheKeyNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"leak": {"release": "continous"}})", "leak.release"},
        {R"({"dispersion": {"windspeed": "5"}})", "dispersion.windspeed"},
        {R"({"leak": )", "not valid JSON"},
    };
    for (const auto& [text, key] : cases) {
        const fs::path file = writeCase(text);
        const CliRun r = run({file.string(), "--report-dir", dir_.string()});
        EXPECT_EQ(r.status, kExitBadCaseFile) << text;
        EXPECT_NE(r.err.find(file.string()), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(key), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(fs::exists(dir_ / "RESULTS1.txt") || fs::exists(dir_ / "RESULTS.TXT"));
    }
}

TEST_F(Cli, BadCommandLines) {
    EXPECT_EQ(run({}).status, kExitBadCaseFile);
    EXPECT_EQ(run({example("ammonia_ground.json"), "--colour"}).status, kExitBadCaseFile);
    const CliRun missing = run({(dir_ / "nothing.json").string()});
    EXPECT_EQ(missing.status, kExitBadCaseFile);
    EXPECT_NE(missing.err.find("cannot be opened"), std::string::npos);
    EXPECT_EQ(run({"--help"}).status, kExitCompleted);
}

const char* kLowWindCase = R"({
  "leak": {"rate_known": "yes", "release": "continuous", "rate": "1000", "molecular_weight": "17"},
  "dispersion": {"location": "ground", "wind_speed": "1.5", "stability": "F", "distance": "ALL",
                 "duration": "20"}})";

TEST_F(Cli, LowWindQuestionsAreAnsweredNoUnlessTold) {
    const fs::path file = writeCase(kLowWindCase);
    std::ofstream(dir_ / "RESULTS1.txt") << "an old report";
    const CliRun refused = run({file.string(), "--report-dir", dir_.string()});
    EXPECT_EQ(refused.status, kExitRefused);
    EXPECT_NE(refused.err.find("GAS DISPERSION MODEL - CONTINUOUS RELEASE AT GROUND LEVEL: WIND "
                               "VELOCITY SHOULD NOT BE LESS THAN 2M/Sec"),
              std::string::npos)
        << refused.err;
    EXPECT_FALSE(fs::exists(dir_ / "RESULTS1.txt")); // deleted before the checks, none written

    const CliRun proceeded =
        run({file.string(), "--report-dir", dir_.string(), "--proceed-low-wind"});
    EXPECT_EQ(proceeded.status, kExitCompleted) << proceeded.err;
    EXPECT_TRUE(fs::exists(dir_ / "RESULTS1.txt"));
}

TEST_F(Cli, AStackAnswerCountsOnlyForAContinuousReleaseAtHeight) {
    const fs::path file = writeCase(R"({
      "leak": {"rate_known": "yes", "release": "continuous", "rate": "10", "molecular_weight": "17"},
      "dispersion": {"location": "ground", "stack": "yes", "wind_speed": "5", "stability": "D",
                     "distance": "100", "duration": "10"}})");
    EXPECT_EQ(run({file.string(), "--report-dir", dir_.string()}).status, kExitCompleted);
    EXPECT_TRUE(fs::exists(dir_ / "RESULTS1.txt"));
    EXPECT_FALSE(fs::exists(dir_ / "RESULTS.TXT"));
}

TEST_F(Cli, RefusalsOfTheScreensExitOne) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"leak": {"rate_known": "yes", "release": "continuous", "rate": "0", "molecular_weight": "17"}})",
         "GAS DISPERSION - GAS SOURCE MODELS: PLEASE ENTER CORRECT VALUE FOR LEAK RATE IN Kg/Hr."},
        {R"({"leak": {"rate_known": "no", "release": "continuous", "find_out": "no"}})",
         "DO YOU WANT TO EXIT?"},
        {R"({"leak": {"rate_known": "no", "release": "continuous", "find_out": "yes"},
             "source": {"k": "1.4", "leak_area": "0.01", "vessel_volume": "100", "pressure": "200",
                        "temperature": "530", "molecular_weight": "29", "duration": "1"}})",
         "SOURCE MODEL: THE TIME FOR COMPLETE DEPRESSURISATION OF THE VESSEL IS:  46.0102884740584 "
         "Secs. ONLY. TIME SHOULD BE LESS THAN THIS"},
        {R"({"leak": {"rate_known": "yes", "release": "instantaneous", "rate": "10", "molecular_weight": "71"},
             "dispersion": {"wind_speed": "3", "stability": "D", "distance": "100"}})",
         "FIRST OF ALL TELL ME WHETHER LEAKAGE IS AT HEIGHT OR GROUND LEVEL"},
        {R"({"leak": {"rate_known": "yes", "release": "instantaneous", "rate": "10", "molecular_weight": "71"},
             "dispersion": {"location": "ground", "wind_speed": "3", "stability": "D", "distance": "6000"}})",
         "GAS DISPERSION MODEL: ENTER A DISTANCE OF NOT MORE THAN 5050 M"},
    };
    for (const auto& [text, message] : cases) {
        const CliRun r = run({writeCase(text).string(), "--report-dir", dir_.string()});
        EXPECT_EQ(r.status, kExitRefused) << text;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(fs::exists(dir_ / "RESULTS1.txt"));
    }
}

TEST_F(Cli, AReportThatCannotBeWrittenStillShowsTheResults) {
    const fs::path missing = dir_ / "no" / "such" / "folder";
    const CliRun r = run({example("ammonia_ground.json"), "--report-dir", missing.string()});
    EXPECT_EQ(r.status, kExitReportFailed);
    EXPECT_NE(r.out.find("11.66444"), std::string::npos);
    EXPECT_NE(r.err.find((missing / "RESULTS1.txt").string()), std::string::npos) << r.err;
}

// ---- Warnings about the model's limits ----

TEST_F(Cli, JsonCarriesTheWarningsOfTheAnalysis) {
    // 1,000,000 kg/h of ammonia at ground level, class F, 2 m/s: above the pure gas near
    // the source.
    const fs::path file = writeCase(
        R"({"leak": {"rate_known": "yes", "release": "continuous", "rate": "1000000", "molecular_weight": "17"},
            "dispersion": {"location": "ground", "wind_speed": "2", "stability": "F", "distance": "ALL", "duration": "10"}})");
    CliRun r = run({file.string(), "--report-dir", dir_.string(), "--json"});
    ASSERT_EQ(r.status, kExitCompleted) << r.err;
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["warnings"], nlohmann::json::array({kNotDiluteWarning}));
    EXPECT_GT(std::stod(j["grid"][1][1].get<std::string>()), 1.0e6); // the number is kept

    // None: an empty list, so that the key is always there.
    r = run({example("ammonia_ground.json"), "--report-dir", dir_.string(), "--json"});
    ASSERT_EQ(r.status, kExitCompleted) << r.err;
    j = nlohmann::json::parse(r.out);
    EXPECT_TRUE(j["warnings"].is_array());
    EXPECT_TRUE(j["warnings"].empty());
}

} // namespace
} // namespace gasdisp

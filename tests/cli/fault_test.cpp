// The report folder and the disk fail under the command line: the results are still
// printed, the user is told once with the path and the reason, the exit status is 3,
// and no report is left that looks complete.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome runCliProcess(const std::string& shellPrefix, const std::string& args,
                      const fs::path& dir) {
    const fs::path out = dir.parent_path() / "stdout.txt";
    const fs::path err = dir.parent_path() / "stderr.txt";
    const std::string command = "sh -c '" + shellPrefix + " exec \"" GASDISP_CLI "\" " + args +
                                "' >\"" + out.string() + "\" 2>\"" + err.string() + "\"";
    const int raw = std::system(command.c_str());
    auto slurp = [](const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    return {WEXITSTATUS(raw), slurp(out), slurp(err)};
}

class ReportFaults : public ::testing::TestWithParam<std::pair<const char*, const char*>> {
  protected:
    void SetUp() override {
        base_ = fs::temp_directory_path() / ("gasdisp_faults_" + std::to_string(::getpid()));
        fs::remove_all(base_);
        fs::create_directories(base_);
    }
    void TearDown() override { fs::remove_all(base_); }
    std::string exampleArg() const {
        return std::string("\"" GASDISP_SOURCE_DIR "/examples/") + GetParam().first + "\"";
    }
    fs::path base_;
};

TEST_P(ReportFaults, TheDiskFillsUpDuringTheRun) {
    // A file-size limit stands for a full disk: the header fits, the rows do not.
    const fs::path dir = base_ / "reports";
    fs::create_directories(dir);
    const Outcome r = runCliProcess("trap \"\" XFSZ; ulimit -f 2;",
                                    exampleArg() + " --report-dir \"" + dir.string() + "\"", dir);
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_FALSE(r.out.empty()); // the results are still shown
    const std::string report = (dir / GetParam().second).string();
    EXPECT_NE(r.err.find(report), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("COULD NOT BE WRITTEN"), r.err.rfind("COULD NOT BE WRITTEN"))
        << "told once";
    EXPECT_FALSE(fs::exists(report)) << "no partial report is left";
}

TEST_P(ReportFaults, TheReportFolderIsNoFolder) {
    const fs::path notAFolder = base_ / "plain_file";
    std::ofstream(notAFolder) << "x";
    const Outcome r = runCliProcess(
        "", exampleArg() + " --report-dir \"" + notAFolder.string() + "\"", notAFolder);
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_FALSE(r.out.empty());
    EXPECT_NE(r.err.find((notAFolder / GetParam().second).string()), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(BothReports, ReportFaults,
                         ::testing::Values(std::make_pair("hot_stack.json", "RESULTS.TXT"),
                                           std::make_pair("vent_at_height_all.json",
                                                          "RESULTS1.txt")));

} // namespace

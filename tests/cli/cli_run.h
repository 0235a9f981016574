#pragma once
// What the command-line tests share: the command line run inside the test with what it
// printed, and the shipped examples.

#include "cli/cli_app.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace gasdisp::cli_test {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline CliRun runCaptured(const std::vector<std::string>& args, const RunClock& clock = localNow,
                          const std::filesystem::path& chemicalListFile = {}) {
    std::ostringstream out, err;
    const int status = runCli(args, out, err, clock, chemicalListFile);
    return {status, out.str(), err.str()};
}

inline std::string example(const char* name) {
    return std::string(GASDISP_SOURCE_DIR) + "/examples/" + name;
}

} // namespace gasdisp::cli_test

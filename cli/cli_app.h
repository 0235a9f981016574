#pragma once
// gasdisp-cli: a case file in; the report file, the caption and the grid out.

#include <ostream>
#include <string>
#include <vector>

namespace gasdisp {

// Exit statuses of the command line.
enum ExitStatus : int {
    kExitCompleted = 0,
    kExitRefused = 1,      // a check of the screens refused the case; no report of that kind left
    kExitBadCaseFile = 2,  // the case file or the command line is wrong
    kExitReportFailed = 3, // the results were computed but the report file could not be written
};

// Runs the command line with the arguments after the program name.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace gasdisp

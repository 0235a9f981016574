#pragma once
// Writes the records of one report file. Every operation opens the file in binary
// mode (the CR LF of the records are the program's own and must not be translated),
// does its one thing and closes it again, so the file is never held open between
// records.
//
// A record that cannot be written (folder missing, no permission, disk full) ends
// the report of the run: the user is told once, with the path and the reason, the
// partial file is removed so that no report looks complete while a record is
// missing, and every later record of the run is dropped. The results themselves are
// still computed and shown. A new run (begin) starts afresh.

#include "case/screen_snapshot.h"
#include "case/user_port.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace gasdisp {

inline constexpr std::string_view kStackReportName = "RESULTS.TXT";
inline constexpr std::string_view kReleaseReportName = "RESULTS1.txt";

// "RESULTS.TXT" for a stack release, "RESULTS1.txt" for every other release.
std::string_view reportFileName(const ScreenSnapshot& screens);

class ReportFile {
  public:
    ReportFile(std::filesystem::path folder, UserPort& port);

    // Starts the report of a new run into the file `name` of the folder.
    void begin(std::string_view name);

    // Deletes the file if it exists. Should it not go, it is emptied instead, so that
    // no result of an earlier run is left under the name; failing both is a failure.
    void remove();
    // Creates the file anew (an existing one is truncated) holding the one record.
    void create(std::string_view recordText);
    // Adds one record at the end.
    void append(std::string_view recordText);
    // Removes the file of a run whose results did not complete; no message.
    void discard();

    bool failed() const { return failed_; }
    const std::filesystem::path& path() const { return path_; }
    const std::filesystem::path& folder() const { return folder_; }

  private:
    void write(std::string_view recordText, bool truncate);
    void fail(const std::string& reason);

    std::filesystem::path folder_;
    UserPort& port_;
    std::filesystem::path path_;
    bool failed_ = false;
    bool closed_ = false; // no record goes in any more in this run
};

} // namespace gasdisp

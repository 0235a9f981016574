#include "report/report_file.h"

#include "report/record_text.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace gasdisp {
namespace {

// The reason the system gave for the last failed file operation.
std::string reasonOf(int error) {
    if (error == 0) {
        return "the system gave no reason";
    }
    return std::generic_category().message(error);
}

} // namespace

std::string_view reportFileName(const ScreenSnapshot& screens) {
    return screens.stackRelease() ? kStackReportName : kReleaseReportName;
}

ReportFile::ReportFile(std::filesystem::path folder, UserPort& port)
    : folder_(std::move(folder)), port_(port), path_(folder_ / std::string(kReleaseReportName)) {}

void ReportFile::begin(std::string_view name) {
    path_ = folder_ / std::string(name);
    failed_ = false;
    closed_ = false;
}

void ReportFile::remove() {
    std::error_code error;
    std::filesystem::remove(path_, error);
    if (!error || error == std::errc::no_such_file_or_directory) {
        return;
    }
    // A file we may write but not delete (its folder is read-only) can still be emptied.
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    if (out.is_open()) {
        out.close();
        if (!out.fail()) {
            return;
        }
    }
    closed_ = true;
    failed_ = true;
    port_.showMessage("THE REPORT FILE " + path_.string() +
                          " COULD NOT BE DELETED: " + error.message() +
                          ". IT MAY STILL HOLD THE RESULTS OF AN EARLIER CALCULATION.",
                      "GAS DISPERSION MODEL", Icon::Exclamation);
}

void ReportFile::create(std::string_view recordText) {
    write(recordText, true);
}

void ReportFile::append(std::string_view recordText) {
    write(recordText, false);
}

void ReportFile::write(std::string_view recordText, bool truncate) {
    if (closed_) {
        return;
    }
    const std::string bytes = framedRecord(recordText);
    errno = 0;
    std::ofstream out(path_, std::ios::binary | (truncate ? std::ios::trunc : std::ios::app));
    if (!out.is_open()) {
        fail(reasonOf(errno));
        return;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
        const int error = errno;
        out.close();
        fail(reasonOf(error));
        return;
    }
    out.close();
    if (out.fail()) {
        fail(reasonOf(errno));
    }
}

void ReportFile::fail(const std::string& reason) {
    closed_ = true;
    failed_ = true;
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
    port_.showMessage("THE REPORT FILE " + path_.string() + " COULD NOT BE WRITTEN: " + reason +
                          ". THE RESULTS ON THE SCREEN ARE COMPLETE, THE REPORT FILE IS NOT.",
                      "GAS DISPERSION MODEL", Icon::Exclamation);
}

void ReportFile::discard() {
    closed_ = true;
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

} // namespace gasdisp

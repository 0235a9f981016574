#pragma once
// What must hold after any input: checked by the fuzz targets, which abort on a breach.

#include "case/case_record.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace gasdisp::fuzz {

[[noreturn]] inline void breach(const std::string& what) {
    std::fprintf(stderr, "BREACH: %s\n", what.c_str());
    std::abort();
}

inline void require(bool condition, const std::string& what) {
    if (!condition) {
        breach(what);
    }
}

// Every stored concentration, dose and dispersion coefficient is a finite number, not negative.
inline void checkRecord(const CaseData& data) {
    const CaseRecord& r = data.record;
    auto checkTable = [](const Table& t, const char* name) {
        for (float v : t) {
            require(std::isfinite(v) && v >= 0.0f,
                    std::string(name) + " holds " + std::to_string(v));
        }
    };
    for (int c = 0; c < kClassCount; ++c) {
        checkTable(r.CONC[c], "CONC");
        checkTable(r.DITD[c], "DITD");
        checkTable(r.SIGMAY[c], "SIGMAY");
        checkTable(r.SIGMAZ[c], "SIGMAZ");
        checkTable(r.PSIGMAY[c], "PSIGMAY");
        checkTable(r.PSIGMAZ[c], "PSIGMAZ");
        require(std::isfinite(data.state.CMAXCLASS[c]) && data.state.CMAXCLASS[c] >= 0.0f,
                "CMAX of a class");
    }
    checkTable(r.CONCAB, "CONCAB");
    checkTable(r.CONCBC, "CONCBC");
    checkTable(r.CONCCD, "CONCCD");
    require(std::isfinite(data.state.CMAX) && data.state.CMAX >= 0.0f, "CMAX");
    require(std::isfinite(r.LEAKRATE) && std::isfinite(r.WINDSPEED) && std::isfinite(r.TIMEC),
            "inputs of the record");
}

// A report file is a sequence of records: quote, text without quotes, quote, CR LF.
// Returns the number of records.
inline int checkReport(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string bytes = buffer.str();
    std::size_t pos = 0;
    int records = 0;
    while (pos < bytes.size()) {
        require(bytes[pos] == '"', "a record starts with a quote at byte " + std::to_string(pos));
        const std::size_t close = bytes.find('"', pos + 1);
        require(close != std::string::npos, "a record ends with a quote");
        require(bytes.compare(close + 1, 2, "\r\n") == 0, "a record ends with CR LF");
        const std::string text = bytes.substr(pos + 1, close - pos - 1);
        for (std::size_t k = 0; k < text.size(); ++k) {
            const unsigned char ch = static_cast<unsigned char>(text[k]);
            require(ch == '\r' ? k + 1 < text.size() && text[k + 1] == '\n'
                               : ch >= 32 || ch == '\n',
                    "record text is printable with CR LF line breaks");
            require(ch < 128, "record text is ASCII");
        }
        require(text.find("nan") == std::string::npos && text.find("Inf") == std::string::npos &&
                    text.find("NaN") == std::string::npos,
                "no number in a report is infinite or not a number");
        pos = close + 3;
        ++records;
    }
    return records;
}

// A folder of this process's own for report files, emptied before each input.
inline std::filesystem::path freshReportFolder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("gasdisp_fuzz_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace gasdisp::fuzz

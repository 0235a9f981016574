#pragma once
// Pieces shared by both report files.
//
// A report file is a sequence of records: a double quote, the record text, a double
// quote, CR LF. The text may hold CR LF line breaks of its own and is never escaped.

#include "case/run_listener.h"
#include "case/screen_snapshot.h"

#include <string>
#include <string_view>

namespace gasdisp {

inline constexpr std::string_view kCR = "\r\n";

// D(n): n hyphens.
std::string hyphens(int n);
// [n]: n blanks.
std::string blanks(int n);

// The bytes of one record as they go into the file.
std::string framedRecord(std::string_view text);

// "YYYY-MM-DD HH:MM:SS"
std::string dateTimeText(const DateTime& stamp);

// The maxima part of the notes: for a sweep over all distances only. The two files differ
// in the blank that starts their lines and in the lengths of the rules.
struct MaximaLayout {
    std::string_view lead;
    int classesRule;
    int overallRule;
};
std::string maximaSection(const CaseData& data, const ScreenSnapshot& screens,
                          const MaximaLayout& layout);

// Fixed lines both files share.
inline constexpr std::string_view kWindClassLabels[] = {
    "METERS FOR STB.CLASS 'A' IS =", "METERS FOR STB.CLASS 'B' IS =",
    "METERS FOR STB.CLASS 'C' IS =", "METERS FOR STB.CLASS 'D' IS =",
    "METERS FOR STB.CLASS 'E' IS =", "METERS FOR STB.CLASS 'F' IS ="};
inline constexpr std::string_view kIntermediateWindClassLabels[] = {
    "METERS FOR STB.CLASS 'A-B' IS =", "METERS FOR STB.CLASS 'B-C' IS =",
    "METERS FOR STB.CLASS 'C-D' IS ="};

} // namespace gasdisp

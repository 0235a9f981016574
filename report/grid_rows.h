#pragma once
// Laying out and filling the results grid, step by step. The row procedures also
// hand back the report records of their step, in the order they go into the file
// (one per class shown, then the separator after a step of a sweep with all
// classes); the caller appends them.

#include "case/case_record.h"
#include "case/screen_snapshot.h"
#include "report/result_grid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gasdisp {

// Layout for the 50 steps of a sweep over all distances.
void GRIDHEADSWEEP(ResultGrid& grid, const CaseRecord& record);
// Layout for a single distance.
void GRIDHEADPOINT(ResultGrid& grid, const CaseRecord& record);

// Row i of a sweep (step i, 1 to 50). Writes XP while the classes are reported.
// `decimalSeparator` is the one grid cells show.
std::vector<std::string> GRIDROWSWEEP(ResultGrid& grid, CaseData& data,
                                      const ScreenSnapshot& screens, int16_t i,
                                      char decimalSeparator);
// Row 1 of a single distance, with the values of table index i.
std::vector<std::string> GRIDROWPOINT(ResultGrid& grid, CaseData& data,
                                      const ScreenSnapshot& screens, int16_t i,
                                      char decimalSeparator);

inline constexpr int kDistanceColumnWidth = 2700;
inline constexpr int kClassColumnWidth = 1500;
inline constexpr int kResultRowHeight = 700;

} // namespace gasdisp

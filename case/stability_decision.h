#pragma once
// The Pasquill stability class from the surface wind speed, day or night, the
// insolation and the cloud cover: the decision behind the stability screen.

#include "case/case_record.h"
#include "case/user_port.h"

#include <optional>
#include <string>

namespace gasdisp {

enum class SolarElevation { None, Above60, From35To60, From15To35 };
enum class DayCloudCover { None, FourEighthsOrLess, MiddleClouds, LowClouds };
enum class NightCloudCover { None, FourEighthsOrMore, ThreeEighthsOrLess };
enum class Insolation { Strong, Moderate, Slight };

// Band 1 below 2 m/s, 2 below 3, 3 below 5, 4 below 6, 5 from 6 up (lower bounds included,
// compared in single precision).
int windBand(float WINDSPEED);

// The class for strong, moderate and slight insolation.
std::string STR(float WINDSPEED);
std::string MODE(float WINDSPEED);
std::string SLT(float WINDSPEED);
// The class of a night with the given cloud cover (None gives no class).
std::string nightClass(float WINDSPEED, NightCloudCover cover);

// Insolation from the sun's elevation and the day's cloud cover (both chosen).
Insolation insolation(SolarElevation elevation, DayCloudCover cover);

// The answers on the stability screen when PROCEED is pressed.
struct StabilityAnswers {
    std::string windText; // as typed, m/s
    bool day = false;
    bool night = false;
    bool overcast = false; // the overcast YES answer
    bool notOvercast = false;
    SolarElevation elevation = SolarElevation::None;
    DayCloudCover dayCover = DayCloudCover::None;
    NightCloudCover nightCover = NightCloudCover::None;
};

// PROCEED: stores WINDSPEED from the wind text, then either finds the class (stored in
// STCLASS and returned) or tells the user what is missing and returns nothing. An overcast
// sky or no day/night answer gives nothing without a message: the overcast answer has
// already decided the class when it was clicked.
std::optional<std::string> proceedStability(const StabilityAnswers& answers, CaseRecord& record,
                                            UserPort& port);

// The class of an overcast sky, day or night.
inline const std::string kOvercastClass = "D";

} // namespace gasdisp

#include "case/stability_decision.h"

#include "case/text_value.h"

#include <array>

namespace gasdisp {
namespace {

const std::string kTitle = "ATMOSPHERIC STABILITY";

// Rows are the wind bands 1 to 5.
using Column = std::array<const char*, 5>;
constexpr Column kStrong{"A", "A-B", "B", "C", "C"};
constexpr Column kModerate{"A-B", "B", "B-C", "C-D", "D"};
constexpr Column kSlight{"B", "C", "C", "D", "D"};
constexpr Column kNightCloudy{"F", "E", "D", "D", "D"};
constexpr Column kNightClear{"F", "F", "E", "D", "D"};

std::string lookUp(const Column& column, float WINDSPEED) {
    return column[windBand(WINDSPEED) - 1];
}

} // namespace

int windBand(float WINDSPEED) {
    if (WINDSPEED < 2.0f) {
        return 1;
    }
    if (WINDSPEED < 3.0f) {
        return 2;
    }
    if (WINDSPEED < 5.0f) {
        return 3;
    }
    if (WINDSPEED < 6.0f) {
        return 4;
    }
    return 5;
}

std::string STR(float WINDSPEED) {
    return lookUp(kStrong, WINDSPEED);
}
std::string MODE(float WINDSPEED) {
    return lookUp(kModerate, WINDSPEED);
}
std::string SLT(float WINDSPEED) {
    return lookUp(kSlight, WINDSPEED);
}

std::string nightClass(float WINDSPEED, NightCloudCover cover) {
    switch (cover) {
    case NightCloudCover::FourEighthsOrMore:
        return lookUp(kNightCloudy, WINDSPEED);
    case NightCloudCover::ThreeEighthsOrLess:
        return lookUp(kNightClear, WINDSPEED);
    case NightCloudCover::None:
        break;
    }
    return "";
}

Insolation insolation(SolarElevation elevation, DayCloudCover cover) {
    if (elevation == SolarElevation::Above60) {
        if (cover == DayCloudCover::FourEighthsOrLess) {
            return Insolation::Strong;
        }
        return cover == DayCloudCover::MiddleClouds ? Insolation::Moderate : Insolation::Slight;
    }
    if (elevation == SolarElevation::From35To60 && cover == DayCloudCover::FourEighthsOrLess) {
        return Insolation::Moderate;
    }
    return Insolation::Slight;
}

std::optional<std::string> proceedStability(const StabilityAnswers& answers, CaseRecord& record,
                                            UserPort& port) {
    record.WINDSPEED = static_cast<float>(textValue(answers.windText));
    if (!(record.WINDSPEED > 0.0f)) {
        port.showMessage("ENTER CORRECT VALUE FOR SURFACE WIND SPEED IN M/SEC.", kTitle,
                         Icon::None);
        port.focusField({Screen::Stability, "TXTWINDSPEED"});
        return std::nullopt;
    }
    std::string found;
    if (answers.day && answers.notOvercast) {
        if (answers.elevation == SolarElevation::None) {
            port.showMessage("CHOOSE THE CORRECT SOLAR ELEVATION ANGLE", kTitle, Icon::None);
            return std::nullopt;
        }
        if (answers.dayCover == DayCloudCover::None) {
            port.showMessage("CHOOSE THE CORRECT CLOUD COVER OPTION", kTitle, Icon::None);
            return std::nullopt;
        }
        switch (insolation(answers.elevation, answers.dayCover)) {
        case Insolation::Strong:
            found = STR(record.WINDSPEED);
            break;
        case Insolation::Moderate:
            found = MODE(record.WINDSPEED);
            break;
        case Insolation::Slight:
            found = SLT(record.WINDSPEED);
            break;
        }
    } else if (answers.night && answers.notOvercast) {
        if (answers.nightCover == NightCloudCover::None) {
            port.showMessage("CHOOSE THE CORRECT CLOUD COVER OPTION", kTitle, Icon::None);
            return std::nullopt;
        }
        found = nightClass(record.WINDSPEED, answers.nightCover);
    } else {
        return std::nullopt;
    }
    record.STCLASS = found;
    return found;
}

} // namespace gasdisp

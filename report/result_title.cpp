#include "report/result_title.h"

#include "case/text_value.h"
#include "report/number_text.h"

namespace gasdisp {
namespace {

// The duration goes through its 7-digit text and back, so that a float such as 0.1f
// reads " .1" rather than all the digits of its double. The round trip always uses
// ".", whatever separator the grid shows: a "," would read back as 0.
std::string durationMinutesText(const CaseRecord& record) {
    const float minutes = record.TIMEC / 60.0f;
    return signedNumberText(textValue(plainNumberText(minutes, '.')));
}

} // namespace

std::string RESULTTITLE(const CaseRecord& record, const ScreenSnapshot& screens) {
    const std::string& typed = screens.leak.TXTLEAKRATE;
    const std::string W = signedNumberText(record.WINDSPEED);
    const std::string Z = signedNumberText(textValue(screens.dispersion.TXTHEIGHT));

    if (screens.leak.OPTINSTANTANEOUS) {
        if (screens.dispersion.OPTHEIGHT) {
            return "MAXIMUM GLCs BECAUSE OF INSTANTANEOUS RELEASE OF " + typed +
                   " Kgs OF GAS AT A HEIGHT OF " + Z + " M WITH " + W + " M/Sec WIND VELOCITY.";
        }
        return "MAXIMUM GLCs BECAUSE OF GROUND LEVEL INSTANTANEOUS RELEASE OF " + typed +
               " Kgs OF GAS WITH " + W + " M/Sec WIND VELOCITY.";
    }

    // kg/h: as typed when the rate is known, else the source model's lb/s converted.
    const std::string rate =
        screens.leak.OPTYES
            ? typed
            : signedNumberText(textValue(screens.source.TXTLEAKRATE) * 0.454 * 3600.0);
    const std::string M = durationMinutesText(record);
    if (screens.dispersion.OPTGROUND) {
        return "GLCs FOR GROUND LEVEL CONTINUOUS RELEASE OF " + rate +
               " Kgs/Hr. OF GAS FOR A DURATION OF " + M + " M WITH " + W + " M/Sec WIND VELOCITY.";
    }
    return "GLCs FOR CONTINUOUS RELEASE OF " + rate + " Kg/Hr OF GAS AT A HEIGHT OF " + Z +
           " M FOR A DURATION OF " + M + " Mts WITH " + W + " M/Sec WIND VELOCITY.";
}

} // namespace gasdisp

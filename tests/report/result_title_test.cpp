#include "report/result_title.h"

#include <gtest/gtest.h>

#include <ostream>

namespace gasdisp {
namespace {

struct CaptionCase {
    const char* name;
    ScreenSnapshot screens;
    float timec;
    float wind;
    const char* caption;
};

void PrintTo(const CaptionCase& c, std::ostream* out) {
    *out << c.name;
}

ScreenSnapshot screensOf(bool instantaneous, bool known, bool ground, bool height) {
    ScreenSnapshot s;
    s.leak.OPTINSTANTANEOUS = instantaneous;
    s.leak.OPTCONTINUOUS = !instantaneous;
    s.leak.OPTYES = known;
    s.leak.OPTNO = !known;
    s.leak.TXTLEAKRATE = "100";
    s.source.TXTLEAKRATE = "0.5";
    s.dispersion.OPTGROUND = ground;
    s.dispersion.OPTHEIGHT = height;
    s.dispersion.TXTHEIGHT = "12.5M";
    return s;
}

class Caption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(Caption, ReadsAsTheCaseDescribed) {
    const CaptionCase& c = GetParam();
    CaseRecord record;
    record.TIMEC = c.timec;
    record.WINDSPEED = c.wind;
    EXPECT_EQ(RESULTTITLE(record, c.screens), c.caption);
}

INSTANTIATE_TEST_SUITE_P(
    SixForms, Caption,
    ::testing::Values(
        // The typed text goes in as typed; every number after a blank gets a second one.
        CaptionCase{"GroundKnown", screensOf(false, true, true, false), 1800.0f, 5.0f,
                    "GLCs FOR GROUND LEVEL CONTINUOUS RELEASE OF 100 Kgs/Hr. OF GAS FOR A "
                    "DURATION OF  30 M WITH  5 M/Sec WIND VELOCITY."},
        // 0.5 lb/s x 0.454 x 3600 = 817.2 kg/h
        CaptionCase{"GroundSourceModel", screensOf(false, false, true, false), 30.0f, 2.5f,
                    "GLCs FOR GROUND LEVEL CONTINUOUS RELEASE OF  817.2 Kgs/Hr. OF GAS FOR A "
                    "DURATION OF  .5 M WITH  2.5 M/Sec WIND VELOCITY."},
        CaptionCase{"HeightKnown", screensOf(false, true, false, true), 1200.0f, 5.0f,
                    "GLCs FOR CONTINUOUS RELEASE OF 100 Kg/Hr OF GAS AT A HEIGHT OF  12.5 M FOR "
                    "A DURATION OF  20 Mts WITH  5 M/Sec WIND VELOCITY."},
        CaptionCase{"HeightSourceModel", screensOf(false, false, false, true), 6.0f, 3.0f,
                    "GLCs FOR CONTINUOUS RELEASE OF  817.2 Kg/Hr OF GAS AT A HEIGHT OF  12.5 M "
                    "FOR A DURATION OF  .1 Mts WITH  3 M/Sec WIND VELOCITY."},
        CaptionCase{"InstantaneousHeight", screensOf(true, true, false, true), 0.0f, 5.0f,
                    "MAXIMUM GLCs BECAUSE OF INSTANTANEOUS RELEASE OF 100 Kgs OF GAS AT A HEIGHT "
                    "OF  12.5 M WITH  5 M/Sec WIND VELOCITY."},
        CaptionCase{"InstantaneousGround", screensOf(true, true, true, false), 0.0f, 1.5f,
                    "MAXIMUM GLCs BECAUSE OF GROUND LEVEL INSTANTANEOUS RELEASE OF 100 Kgs OF GAS "
                    "WITH  1.5 M/Sec WIND VELOCITY."},
        // Neither leak type selected reads continuous; neither geometry reads "at height".
        CaptionCase{"NeitherOption", screensOf(false, true, false, false), 600.0f, 5.0f,
                    "GLCs FOR CONTINUOUS RELEASE OF 100 Kg/Hr OF GAS AT A HEIGHT OF  12.5 M FOR "
                    "A DURATION OF  10 Mts WITH  5 M/Sec WIND VELOCITY."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Caption, NeitherLeakTypeReadsContinuous) {
    ScreenSnapshot s = screensOf(false, true, true, false);
    s.leak.OPTCONTINUOUS = false;
    CaseRecord record;
    record.TIMEC = 1800.0f;
    record.WINDSPEED = 5.0f;
    EXPECT_EQ(RESULTTITLE(record, s).rfind("GLCs FOR GROUND LEVEL CONTINUOUS RELEASE OF 100 ", 0),
              0u);
}

} // namespace
} // namespace gasdisp

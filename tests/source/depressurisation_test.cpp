#include "source/depressurisation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace gasdisp {
namespace {

// The worked example: k = 1.4, A = 0.01 sq.ft, V = 100 cubic ft, 200 psia, M = 29, 530 R.
DepressurisationModel workedExample() {
    DepressurisationModel m;
    m.KRATIO = 1.4;
    m.LEAKAREA = 0.01;
    m.VESSELVOL = 100.0;
    m.PINIT = 200.0 * 144.0;
    m.GASMW = 29.0;
    m.TINIT = 530.0;
    return m;
}

TEST(Depressurisation, WorkedExample) {
    DepressurisationModel m = workedExample();
    ASSERT_TRUE(CALFUN(m));
    // Quoted to three significant digits.
    EXPECT_NEAR(m.WINIT, 102.0, 0.5);
    EXPECT_NEAR(m.TDEP, 46.0, 0.05);
    EXPECT_NEAR(m.TDEP / 60.0, 0.77, 0.005);
    ASSERT_TRUE(stateAtElapsedTime(m, 30.0));
    EXPECT_NEAR(m.PNOW / 144.0, 35.2, 0.05);
    EXPECT_NEAR(m.TNOW, 323.0, 0.5);
    EXPECT_NEAR(m.WNOW, 29.5, 0.05);
    EXPECT_NEAR((m.WINIT - m.WNOW) / 30.0, 2.42, 0.005);

    // The same formulas evaluated independently, to many more digits.
    EXPECT_NEAR(m.WINIT, 101.99670269280088, 1e-12);
    EXPECT_NEAR(m.TDEP, 46.01028847405837, 1e-11);
    EXPECT_NEAR(m.TEND, 258.32049620100315, 1e-10);
    EXPECT_NEAR(m.WEND, 16.915842150070585, 1e-12);
    EXPECT_NEAR(m.PNOW / 144.0, 35.1554766500447, 1e-11);
    EXPECT_NEAR(m.TNOW, 322.51581151448016, 1e-10);
    EXPECT_NEAR(m.WNOW, 29.462797839615074, 1e-11);
}

// The pressure-time law must start with the choked flow of an ideal gas through the hole:
// Cd A P0 (k gc M / (R T0) (2 / (k + 1))^((k + 1) / (k - 1)))^0.5, about 4.79 lb/s here.
TEST(Depressurisation, InitialFlowIsTheChokedFlow) {
    DepressurisationModel m = workedExample();
    ASSERT_TRUE(CALFUN(m));
    const double k = 1.4;
    const double gc = 49702.65 / 1545.0;
    const double choked = 0.72 * 0.01 * m.PINIT *
                          std::sqrt(k * gc * 29.0 / (1545.0 * 530.0) *
                                    std::pow(2.0 / (k + 1.0), (k + 1.0) / (k - 1.0)));
    EXPECT_NEAR(choked, 4.79, 0.005);

    const double dt = 1e-4;
    ASSERT_TRUE(stateAtElapsedTime(m, dt));
    EXPECT_NEAR((m.WINIT - m.WNOW) / dt, choked, choked * 1e-4);
}

TEST(Depressurisation, StartAndEndOfTheLaw) {
    DepressurisationModel m = workedExample();
    ASSERT_TRUE(CALFUN(m));
    ASSERT_TRUE(stateAtElapsedTime(m, 0.0));
    EXPECT_NEAR(m.PNOW, m.PINIT, m.PINIT * 1e-14);
    EXPECT_NEAR(m.TNOW, 530.0, 1e-11);
    EXPECT_NEAR(m.WNOW, m.WINIT, 1e-11);

    ASSERT_TRUE(stateAtElapsedTime(m, m.TDEP));
    EXPECT_NEAR(m.PNOW, 2328.0, 1e-9);
    EXPECT_NEAR(m.TNOW, m.TEND, 1e-9);
    EXPECT_NEAR(m.WNOW, m.WEND, 1e-11);
}

TEST(Depressurisation, PressureBelowTheEndPressureGivesNegativeTime) {
    DepressurisationModel m = workedExample();
    m.PINIT = 10.0 * 144.0;
    ASSERT_TRUE(CALFUN(m));
    EXPECT_LT(m.TDEP, 0.0);
    EXPECT_GT(m.TEND, m.TINIT); // "expanding" back up to the end pressure heats the gas
}

TEST(Depressurisation, MolecularWeightIsNotRounded) {
    DepressurisationModel m = workedExample();
    m.GASMW = 29.5;
    ASSERT_TRUE(CALFUN(m));
    EXPECT_NEAR(m.WINIT, 103.75526653233193, 1e-12);
    EXPECT_NEAR(m.TDEP, 46.40523381645988, 1e-11);
}

// k close to 1 is awkward (huge exponents, tiny factors) but still computes.
TEST(Depressurisation, RatioCloseToOneStaysFinite) {
    DepressurisationModel m = workedExample();
    m.KRATIO = 1.0000001;
    ASSERT_TRUE(CALFUN(m));
    EXPECT_NEAR(m.TDEP, 60.434810621506884, 1e-6);
    ASSERT_TRUE(stateAtElapsedTime(m, m.TDEP / 2.0));
    EXPECT_TRUE(std::isfinite(m.WNOW));
}

TEST(Depressurisation, NonFiniteFactorsAreNotStored) {
    struct Case {
        const char* what;
        double DepressurisationModel::*input;
        double value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"initial weight overflows", &DepressurisationModel::PINIT, 1e306 * 144.0},
        {"k^1.5 overflows", &DepressurisationModel::KRATIO, 1e300},
        {"infinite volume", &DepressurisationModel::VESSELVOL, inf},
        {"decay constant underflows", &DepressurisationModel::LEAKAREA, 1e-320},
    };
    DepressurisationModel good = workedExample();
    ASSERT_TRUE(CALFUN(good));
    for (const Case& c : cases) {
        DepressurisationModel m = good;
        m.*c.input = c.value;
        EXPECT_FALSE(CALFUN(m)) << c.what;
        EXPECT_EQ(m.TDEP, good.TDEP) << c.what;
        EXPECT_EQ(m.WINIT, good.WINIT) << c.what;
        EXPECT_EQ(m.EXPC, good.EXPC) << c.what;
    }
}

TEST(Depressurisation, NonFiniteStateIsNotStored) {
    DepressurisationModel m = workedExample();
    ASSERT_TRUE(CALFUN(m));
    ASSERT_TRUE(stateAtElapsedTime(m, 30.0));
    const double before = m.PNOW;
    EXPECT_FALSE(stateAtElapsedTime(m, std::numeric_limits<double>::infinity()));
    EXPECT_EQ(m.PNOW, before);
}

} // namespace
} // namespace gasdisp

#include "case/text_value.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gasdisp {
namespace {

TEST(TextValue, LeadingNumberOfTheText) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"25M", 25.0},  {"ALL", 0.0},      {"", 0.0},      {"  1000 ", 1000.0}, {"-.5", -0.5},
        {"+3", 3.0},    {"1 000", 1000.0}, {"1.5.3", 1.5}, {"2E3", 2000.0},     {"2e-3x", 0.002},
        {"2E", 2.0},    {"2E+", 2.0},      {".", 0.0},     {"-", 0.0},          {"abc", 0.0},
        {"12,5", 12.0}, {"  - 4", -4.0},   {"25MM", 25.0}, {"0.0001", 0.0001},  {"1e-400", 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(textValue(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(TextValue, HugeNumbersBecomeInfinite) {
    EXPECT_TRUE(std::isinf(textValue("1E+400")));
    EXPECT_LT(textValue("-1E+400"), 0.0);
    EXPECT_TRUE(std::isinf(textValue(std::string(400, '9'))));
    EXPECT_EQ(textValue("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(TextValue, RoundingToWholeNumbersIsHalfToEven) {
    EXPECT_EQ(roundHalfEven(28.5), 28.0);
    EXPECT_EQ(roundHalfEven(29.5), 30.0);
    EXPECT_EQ(roundHalfEven(2.5), 2.0);
    EXPECT_EQ(roundHalfEven(-2.5), -2.0);
    int16_t v = 0;
    EXPECT_TRUE(toInt16(32767.4, v));
    EXPECT_EQ(v, 32767);
    EXPECT_FALSE(toInt16(32767.5, v)); // rounds to 32768
    EXPECT_FALSE(toInt16(INFINITY, v));
    EXPECT_TRUE(toInt16(-32768.0, v));
}

} // namespace
} // namespace gasdisp

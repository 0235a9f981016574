#include "case/case_file.h"

#include <gtest/gtest.h>

namespace gasdisp {
namespace {

TEST(CaseFile, ReadsEveryScreen) {
    const CaseFileResult r = parseCaseFile(R"({
      "leak": {"rate_known": "no", "release": "continuous", "find_out": "yes",
               "rate": "", "molecular_weight": null},
      "source": {"k": 1.4, "leak_area": "0.01", "vessel_volume": "100", "pressure": "200",
                 "temperature": "530", "molecular_weight": "29", "duration": 0.5},
      "dispersion": {"location": "height", "height": "25M", "terrain": "urban", "stack": null,
                     "wind_speed": 5, "stability": "want to find out", "distance": "ALL"}})");
    ASSERT_TRUE(r.screens) << r.error;
    const ScreenSnapshot& s = *r.screens;
    EXPECT_TRUE(s.leak.OPTNO && !s.leak.OPTYES);
    EXPECT_TRUE(s.leak.OPTCONTINUOUS && !s.leak.OPTINSTANTANEOUS);
    EXPECT_TRUE(s.leak.OPTYES2 && !s.leak.OPTNO2);
    EXPECT_EQ(s.leak.TXTMOLWT, "");
    EXPECT_EQ(s.source.Text1, "1.4"); // a number is read as its shortest text
    EXPECT_EQ(s.source.Text8, "0.5");
    EXPECT_EQ(s.dispersion.TXTWIND, "5");
    EXPECT_TRUE(s.dispersion.OPTHEIGHT && s.dispersion.OPTURBANTERRAIN);
    EXPECT_FALSE(s.dispersion.OPTYES || s.dispersion.OPTNO);
    EXPECT_EQ(s.dispersion.TXTHEIGHT, "25M");
    EXPECT_EQ(s.dispersion.TXTTIMEC, ""); // missing key: empty text
}

TEST(CaseFile, ErrorsNameTheKeyAndWhatWasExpected) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"leak": {"release": "cont"}})",
         R"(key "leak.release": expected "continuous", "instantaneous" or null, found "cont")"},
        {R"({"leak": {"rates": "1"}})", R"(unknown key "leak.rates")"},
        {R"({"weather": {}})", R"(unknown key "weather")"},
        {R"({"dispersion": {"wind_speed": [5]}})",
         R"(key "dispersion.wind_speed": expected a text (or a number), found a list)"},
        {R"({"dispersion": {"stack": true}})",
         R"(key "dispersion.stack": expected "yes", "no" or null)"},
        {R"({"source": "x"})", R"(key "source": expected an object)"},
        {R"([1])", "expected an object"},
        {R"({"leak": {"rate": "1",})", "not valid JSON"},
        // A number beyond the range of a double is refused, not a crash.
        {R"({"leak": {"rate": 33333333373e333}})", "not valid JSON"},
    };
    for (const auto& [text, message] : cases) {
        const CaseFileResult r = parseCaseFile(text);
        EXPECT_FALSE(r.screens) << text;
        EXPECT_NE(r.error.find(message), std::string::npos) << r.error;
    }
}

TEST(CaseFile, WritingAndReadingGiveTheSameScreens) {
    ScreenSnapshot s;
    s.leak.OPTYES = true;
    s.leak.OPTINSTANTANEOUS = true;
    s.leak.TXTLEAKRATE = " 12 kg \"quoted\"";
    s.leak.TXTMOLWT = "71";
    s.source.Text4 = "200";
    s.dispersion.OPTHEIGHT = true;
    s.dispersion.OPTRURALTERRAIN = true;
    s.dispersion.OPTNO = true;
    s.dispersion.CMBSTABILITY = "A-B";
    s.dispersion.TXTDISTANCE = "all";
    const CaseFileResult back = parseCaseFile(caseFileText(s));
    ASSERT_TRUE(back.screens) << back.error;
    EXPECT_EQ(*back.screens, s);
}

} // namespace
} // namespace gasdisp

// Threat zones on the command line: --gas, --levels and the case file's "hazard" object,
// their precedence, the zones in the JSON and text output, --list-gases, and the errors.

#include "case/calculation_run.h"
#include "case/case_file.h"
#include "case/run_listener.h"
#include "cli/cli_app.h"
#include "hazard/chemical_list.h"
#include "hazard/levels.h"
#include "hazard/threat_zone.h"
#include "tests/cli/cli_run.h"
#include "tests/support/files.h"
#include "tests/support/recording_port.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace gasdisp {
namespace {

namespace fs = std::filesystem;
using cli_test::CliRun;
using cli_test::example;
using nlohmann::json;

const fs::path kShippedList = fs::path(GASDISP_SOURCE_DIR) / "data" / "pac-rev29a.csv";

// The zones the core gives for the screens of a case file, as a direct check of the output.
std::vector<ThreatZone> coreZones(const fs::path& caseFile,
                                  const std::vector<LevelOfConcern>& levels) {
    const CaseFileResult file = readCaseFile(caseFile);
    CaseData data;
    test_support::SilentPort port;
    QuietRunListener listener;
    EXPECT_EQ(calculationRun(data, *file.screens, DateTime{}, port, listener),
              RunResult::Completed);
    const ThreatZoneResult zones = threatZones(data, *file.screens, levels);
    EXPECT_EQ(zones.error, "");
    return zones.zones;
}

const ChemicalList& shippedList() {
    static const ChemicalListResult loaded = loadChemicalList(kShippedList);
    return *loaded.list;
}

class ZonesCli : public ::testing::Test {
  protected:
    static CliRun run(const std::vector<std::string>& args, const fs::path& list = kShippedList) {
        return cli_test::runCaptured(args, localNow, list);
    }
    // The ammonia example (1000 kg/h, class D, 5 m/s) at every distance, with a hazard object.
    fs::path ammoniaCase(const std::string& hazard, const std::string& name = "case.json") {
        const fs::path path = dir_ / name;
        std::ofstream(path) << R"({
          "leak": {"rate_known": "yes", "release": "continuous", "rate": "1000",
                   "molecular_weight": "17"},
          "dispersion": {"location": "ground", "wind_speed": "5", "stability": "D",
                         "distance": "ALL", "duration": "20"})"
                            << (hazard.empty() ? "" : ", \"hazard\": " + hazard) << "}";
        return path;
    }
    std::vector<std::string> jsonRun(const fs::path& file) const {
        return {file.string(), "--report-dir", dir_.string(), "--json"};
    }
    test_support::ScratchFolder scratch_{"zones"};
    fs::path dir_ = scratch_.path();
};

TEST_F(ZonesCli, TheAmmoniaExampleGainsItsThreatZones) {
    std::vector<std::string> args = jsonRun(example("ammonia_ground.json"));
    args.insert(args.end(), {"--gas", "AMMONIA"});
    const CliRun r = run(args);
    ASSERT_EQ(r.status, kExitCompleted) << r.err;
    EXPECT_EQ(r.err, "");
    const json j = json::parse(r.out);
    EXPECT_EQ(j["gas"], (json{{"name", "Ammonia"}, {"cas", "7664-41-7"}}));
    const json& zones = j["threat_zones"];
    ASSERT_EQ(zones.size(), 3u);

    const auto expected =
        coreZones(example("ammonia_ground.json"), *pacLevels(*shippedList().find("ammonia")));
    const char* labels[] = {"PAC-3 (AEGL-3, 60 min)", "PAC-2 (AEGL-2, 60 min)",
                            "PAC-1 (AEGL-1, 60 min)"};
    const double levels[] = {1100, 160, 30};
    for (std::size_t k = 0; k < 3; ++k) {
        const json& z = zones[k];
        // Exactly the documented fields.
        std::vector<std::string> keys;
        for (const auto& item : z.items()) {
            keys.push_back(item.key());
        }
        EXPECT_EQ(keys, (std::vector<std::string>{"class", "from_m", "label", "level_ppm",
                                                  "max_half_width_m", "reaches_limit",
                                                  "starts_before_range", "to_m"}));
        EXPECT_EQ(z["class"], "D");
        EXPECT_EQ(z["level_ppm"], levels[k]);
        EXPECT_EQ(z["label"], labels[k]);
        const auto orNull = [](const std::optional<int>& m) { return m ? json(*m) : json(); };
        EXPECT_EQ(z["from_m"], orNull(expected[k].fromM));
        EXPECT_EQ(z["to_m"], orNull(expected[k].toM));
        EXPECT_EQ(z["max_half_width_m"], orNull(expected[k].maxHalfWidthM));
        EXPECT_EQ(z["starts_before_range"], expected[k].startsBeforeRange);
        EXPECT_EQ(z["reaches_limit"], expected[k].reachesLimit);
    }
    // 1000 kg/h stays below PAC-3 (600 ppm at 100 m); PAC-2 and PAC-1 are reached from
    // before 100 m, and the zone of the lower level reaches farther.
    EXPECT_EQ(zones[0]["from_m"], nullptr);
    EXPECT_EQ(zones[1]["from_m"], 100);
    EXPECT_EQ(zones[1]["starts_before_range"], true);
    EXPECT_LT(zones[1]["to_m"].get<int>(), zones[2]["to_m"].get<int>());
    EXPECT_EQ(j["threat_zone_notes"].size(), 3u);
    // The receptor distance typed (1000 m) is the grid's; the zones span the whole range.
    EXPECT_EQ(j["grid"].size(), 2u);
}

TEST_F(ZonesCli, TextOutputPrintsTheZonesAfterTheGrid) {
    const CliRun r =
        run({ammoniaCase(R"({"gas": "7664-41-7"})").string(), "--report-dir", dir_.string()});
    ASSERT_EQ(r.status, kExitCompleted) << r.err;
    const std::size_t grid = r.out.find("5000 ");
    const std::size_t table = r.out.find(
        "THREAT ZONES FOR Ammonia (CAS 7664-41-7), chemical list DOE PAC Rev. 29A (June 2018)\n"
        "CLASS  LEVEL (ppm)  LABEL                   FROM (m)  TO (m)  HALF-WIDTH (m)\n"
        "D             1100  PAC-3 (AEGL-3, 60 min)         -       -               -\n"
        "D              160  PAC-2 (AEGL-2, 60 min)     <=100     213              14\n"
        "D               30  PAC-1 (AEGL-1, 60 min)     <=100     562              32\n");
    ASSERT_NE(table, std::string::npos) << r.out;
    EXPECT_LT(grid, table);
    EXPECT_NE(r.out.find("Note: Class D, PAC-3 (AEGL-3, 60 min) (1100 ppm): the level is above "
                         "every concentration from 100 m to 5000 m; there is no zone in that "
                         "range\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Note: Class D, PAC-1 (AEGL-1, 60 min) (30 ppm): the level is reached "
                         "already at 100 m"),
              std::string::npos)
        << r.out;
}

// Which chemical and which levels a case ends up with, from the case file's "hazard" and
// the command line.
TEST_F(ZonesCli, TheCommandLineWinsFieldByFieldAndAChemicalBringsItsOwnLevels) {
    const struct {
        const char* hazard; // the case file's, "" for none
        std::vector<std::string> options;
        json gas; // name, or null
        std::vector<double> levels;
        std::vector<std::string> labels;
    } cases[] = {
        {R"({"gas": "ammonia"})",
         {},
         "Ammonia",
         {1100, 160, 30},
         {"PAC-3 (AEGL-3, 60 min)", "PAC-2 (AEGL-2, 60 min)", "PAC-1 (AEGL-1, 60 min)"}},
        // The file's example: the PACs typed back keep their names.
        {R"({"gas": "AMMONIA", "levels_ppm": [1100, 160, 30]})",
         {},
         "Ammonia",
         {1100, 160, 30},
         {"PAC-3 (AEGL-3, 60 min)", "PAC-2 (AEGL-2, 60 min)", "PAC-1 (AEGL-1, 60 min)"}},
        {R"({"gas": "AMMONIA", "levels_ppm": [500, 160]})",
         {},
         "Ammonia",
         {500, 160},
         {"Level 1", "PAC-2 (AEGL-2, 60 min)"}},
        {R"({"gas": "AMMONIA"})", {"--levels", "200"}, "Ammonia", {200}, {"Level 1"}},
        // Another chemical on the command line drops the levels written for the file's.
        {R"({"gas": "AMMONIA", "levels_ppm": [500]})",
         {"--gas", "Chlorine"},
         "Chlorine",
         {20, 2, 0.5},
         {"PAC-3 (AEGL-3, 60 min)", "PAC-2 (AEGL-2, 60 min)", "PAC-1 (AEGL-1, 60 min)"}},
        {R"({"gas": "AMMONIA"})",
         {"--gas", "7782-50-5", "--levels", "5"},
         "Chlorine",
         {5},
         {"Level 1"}},
        {R"({"levels_ppm": [500]})", {}, nullptr, {500}, {"Level 1"}},
        {R"({"levels_ppm": [500]})",
         {"--levels", "40,4"},
         nullptr,
         {40, 4},
         {"Level 1", "Level 2"}},
        {"", {"--levels", " 40 , 4 "}, nullptr, {40, 4}, {"Level 1", "Level 2"}},
        {R"({"gas": null, "levels_ppm": null})",
         {"--gas", "hydrogen sulfide"},
         "Hydrogen sulfide",
         {50, 27, 0.51},
         {"PAC-3 (AEGL-3, 60 min)", "PAC-2 (AEGL-2, 60 min)", "PAC-1 (AEGL-1, 60 min)"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = jsonRun(ammoniaCase(c.hazard));
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun r = run(args);
        const std::string what = std::string(c.hazard) + " " + testing::PrintToString(c.options);
        ASSERT_EQ(r.status, kExitCompleted) << what << r.err;
        const json j = json::parse(r.out);
        EXPECT_EQ(j["gas"].is_null() ? json() : j["gas"]["name"], c.gas) << what;
        ASSERT_EQ(j["threat_zones"].size(), c.levels.size()) << what;
        for (std::size_t k = 0; k < c.levels.size(); ++k) {
            EXPECT_EQ(j["threat_zones"][k]["level_ppm"], c.levels[k]) << what;
            EXPECT_EQ(j["threat_zones"][k]["label"], c.labels[k]) << what;
        }
    }
    // Neither names anything: no zones, no new keys.
    const CliRun plain = run(jsonRun(ammoniaCase(R"({"gas": null})")));
    ASSERT_EQ(plain.status, kExitCompleted) << plain.err;
    EXPECT_FALSE(json::parse(plain.out).contains("threat_zones"));
}

TEST_F(ZonesCli, WrongChemicalsAndLevelsExitTwoNamingTheValue) {
    const struct {
        const char* hazard;
        std::vector<std::string> options;
        const char* message;
    } cases[] = {
        {"", {"--levels", "abc"}, R"(--levels abc: level of concern "abc" is not a number)"},
        {"", {"--levels", "0"}, "level of concern 0 ppm is not a positive finite number"},
        {"", {"--levels=-5"}, "level of concern -5 ppm is not a positive finite number"},
        {"", {"--levels", "inf"}, "level of concern inf ppm is not a positive finite number"},
        {"", {"--levels", "1e999"}, R"(level of concern "1e999" is not a positive finite number)"},
        {"", {"--levels", "10,5,2,1"}, "too many levels of concern (10, 5, 2, 1)"},
        {"", {"--levels", "10,,2"}, R"(an empty level of concern in "10,,2")"},
        {"", {"--gas", "unobtainium"}, R"(--gas unobtainium: unknown chemical "unobtainium")"},
        {"", {"--gas", "chlorine diox"}, "Containing it: Chlorine dioxide (10049-04-4)"},
        {"", {"--gas", "ammonium"}, "98 names or CAS numbers contain it"},
        {"", {"--gas", " "}, R"(--gas: expected the name or CAS number of a chemical, found " ")"},
        {"",
         {"--gas", "Abrin"},
         "Abrin: the chemical list gives its levels in mg/m3 and no "
         "molecular weight to convert them"},
        {R"({"gas": "unobtainium"})", {}, R"(case.json: unknown chemical "unobtainium")"},
        {R"({"gas": "1393-62-0"})",
         {},
         "give the levels in ppm with --levels L1,L2,L3 or the "
         "case file's \"hazard\": {\"levels_ppm\": [...]}"},
        {R"({"levels_ppm": [0]})",
         {},
         R"(key "hazard.levels_ppm": level of concern 0 ppm is not a positive finite number)"},
        // The levels given, a chemical without a molecular weight is fine.
    };
    for (const auto& c : cases) {
        std::ofstream(dir_ / "RESULTS1.txt") << "an old report";
        std::vector<std::string> args = jsonRun(ammoniaCase(c.hazard));
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun r = run(args);
        const std::string what = std::string(c.hazard) + " " + testing::PrintToString(c.options);
        EXPECT_EQ(r.status, kExitBadCaseFile) << what;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << what << "\n" << r.err;
        EXPECT_EQ(r.out, "") << what;
        // Nothing ran: the old report is still there.
        EXPECT_TRUE(fs::exists(dir_ / "RESULTS1.txt")) << what;
    }
    std::vector<std::string> typed = jsonRun(ammoniaCase(R"({"gas": "Abrin"})"));
    typed.insert(typed.end(), {"--levels", "0.001"});
    const CliRun abrin = run(typed);
    EXPECT_EQ(abrin.status, kExitCompleted) << abrin.err;
    EXPECT_EQ(json::parse(abrin.out)["threat_zones"][0]["label"], "Level 1");
}

TEST_F(ZonesCli, AMolecularWeightUnlikeTheChemicalsIsAWarningAndTheRunGoesOn) {
    std::vector<std::string> args = jsonRun(ammoniaCase(""));
    args.insert(args.end(), {"--gas", "chlorine"});
    const CliRun r = run(args);
    ASSERT_EQ(r.status, kExitCompleted) << r.err;
    EXPECT_EQ(r.err, "gasdisp-cli: The molecular weight on the leak-rate screen (17) differs by "
                     "more than 1 % from that of Chlorine in the chemical list (70.906); the "
                     "concentrations are computed with 17\n");
    EXPECT_EQ(json::parse(r.out)["threat_zones"].size(), 3u);
    // Ammonia's 17.031 is within 1 % of 17.
    std::vector<std::string> same = jsonRun(ammoniaCase(""));
    same.insert(same.end(), {"--gas", "ammonia"});
    EXPECT_EQ(run(same).err, "");
}

TEST_F(ZonesCli, AMissingOrDamagedListFailsOnlyWhatNeedsIt) {
    const fs::path damaged = dir_ / "damaged.csv";
    std::ifstream in(kShippedList);
    std::string header;
    std::getline(in, header);
    std::ofstream(damaged) << header << "\n1,Gas,1-1-1,X,abc,G,,,1,2,3,ppm,,,1,2,3\n";
    const fs::path missing = dir_ / "nowhere.csv";
    for (const auto& [list, message] :
         {std::pair{missing, missing.string() + ": the chemical list cannot be opened"},
          std::pair{damaged,
                    damaged.string() +
                        ": line 2, column molecular_weight: \"abc\" is neither a number"}}) {
        std::vector<std::string> gas = jsonRun(ammoniaCase(""));
        gas.insert(gas.end(), {"--gas", "ammonia"});
        const CliRun named = run(gas, list);
        EXPECT_EQ(named.status, kExitBadCaseFile);
        EXPECT_NE(named.err.find(message), std::string::npos) << named.err;

        const CliRun fromFile = run(jsonRun(ammoniaCase(R"({"gas": "ammonia"})")), list);
        EXPECT_EQ(fromFile.status, kExitBadCaseFile);
        EXPECT_NE(fromFile.err.find("the chemical list is needed for \"ammonia\""),
                  std::string::npos)
            << fromFile.err;

        const CliRun listed = run({"--list-gases", "ammonia"}, list);
        EXPECT_EQ(listed.status, kExitBadCaseFile);
        EXPECT_NE(listed.err.find(message), std::string::npos) << listed.err;

        // Typed levels and runs without zones need no list.
        std::vector<std::string> typed = jsonRun(ammoniaCase(""));
        typed.insert(typed.end(), {"--levels", "100"});
        EXPECT_EQ(run(typed, list).status, kExitCompleted);
        EXPECT_EQ(run(jsonRun(ammoniaCase("")), list).status, kExitCompleted);
    }
}

TEST_F(ZonesCli, ListGasesAsJson) {
    const CliRun all = run({"--list-gases", "--json"});
    ASSERT_EQ(all.status, kExitCompleted) << all.err;
    EXPECT_EQ(json::parse(all.out).size(), 3146u);

    const CliRun r = run({"--list-gases", "--json", "7664-41-7"});
    ASSERT_EQ(r.status, kExitCompleted) << r.err;
    EXPECT_EQ(json::parse(r.out), json::parse(R"j([{
        "name": "Ammonia", "cas": "7664-41-7", "formula": "H3N", "molecular_weight": 17.031,
        "state": "G", "pac_ppm": [30, 160, 1100], "pac_mg_m3": [21, 110, 770],
        "pac_basis": "AEGL-1, AEGL-2, AEGL-3", "lel_ppm": 150000, "lel_flags": ["", "", ""],
        "source": "DOE PAC Rev. 29A (June 2018)"}])j"));

    // No molecular weight: no ppm, no LEL; a level in mg/m3 converted with the table's rule;
    // the flags as the table gives them.
    const json abrin = json::parse(run({"--list-gases", "--json", "ABRIN"}).out).at(0);
    EXPECT_EQ(abrin["molecular_weight"], nullptr);
    EXPECT_EQ(abrin["pac_ppm"], json::parse("[null, null, null]"));
    EXPECT_EQ(abrin["pac_mg_m3"], json::parse("[6.6e-07, 7.2e-06, 4.3e-05]"));
    EXPECT_EQ(abrin["lel_ppm"], nullptr);
    const json propane = json::parse(run({"--list-gases", "--json", "74-98-6"}).out).at(0);
    EXPECT_EQ(propane["lel_flags"], json::parse(R"(["*", "**", "***"])"));
    for (const json& c : json::parse(run({"--list-gases", "--json", "chloride"}).out)) {
        const Chemical* listed = shippedList().find(c["cas"].get<std::string>());
        ASSERT_NE(listed, nullptr);
        if (listed->units == PacUnits::MgPerM3 && listed->molecularWeight) {
            EXPECT_DOUBLE_EQ(c["pac_ppm"][2].get<double>(),
                             listed->pac[2] * 24.45 / *listed->molecularWeight)
                << listed->name;
        }
    }
    EXPECT_EQ(run({"--list-gases", "--json", "no such thing"}).out, "[]\n");
}

TEST_F(ZonesCli, ListGasesAsText) {
    const CliRun r = run({"--list-gases", "CHLORINE"});
    ASSERT_EQ(r.status, kExitCompleted) << r.err;
    std::istringstream lines(r.out);
    std::string header, line;
    std::getline(lines, header);
    EXPECT_EQ(header.substr(0, 3), "CAS");
    EXPECT_NE(header.find("PAC-1"), std::string::npos);
    EXPECT_EQ(header.substr(header.size() - 4), "NAME");
    bool chlorine = false;
    int rows = 0;
    while (std::getline(lines, line) && line.find("chemicals, ") == std::string::npos) {
        ++rows;
        chlorine = chlorine || line ==
                                   "7782-50-5    70.906    0.5      2     20  ppm            -  "
                                   "Chlorine";
        // Each row holds the name or CAS number looked for.
        std::string lower = line;
        for (char& ch : lower) {
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
        EXPECT_NE(lower.find("chlorine"), std::string::npos) << line;
    }
    EXPECT_TRUE(chlorine) << r.out;
    EXPECT_NE(line.find(std::to_string(rows) + " chemicals, DOE PAC Rev. 29A (June 2018)"),
              std::string::npos)
        << line;

    const CliRun none = run({"--list-gases", "no such thing"});
    EXPECT_EQ(none.status, kExitCompleted);
    EXPECT_EQ(none.out, "");
    EXPECT_NE(none.err.find("no chemical's name or CAS number contains \"no such thing\""),
              std::string::npos);
}

TEST_F(ZonesCli, ListGasesTakesOnlyJsonAndOneText) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--list-gases", "a", "b"},
          std::vector<std::string>{"--list-gases", "--levels", "5"},
          std::vector<std::string>{"--list-gases", "--gas", "ammonia"},
          std::vector<std::string>{"--list-gases", "--report-dir", "x"}}) {
        const CliRun r = run(args);
        EXPECT_EQ(r.status, kExitBadCaseFile) << testing::PrintToString(args);
        EXPECT_NE(r.err.find("--list-gases"), std::string::npos) << r.err;
    }
}

TEST_F(ZonesCli, EachCaseOfABatchGetsItsOwnZones) {
    const fs::path ammonia = ammoniaCase(R"({"gas": "AMMONIA"})", "ammonia.json");
    const fs::path typed = ammoniaCase(R"({"levels_ppm": [400]})", "typed.json");
    const fs::path unknown = ammoniaCase(R"({"gas": "unobtainium"})", "unknown.json");
    const fs::path none = ammoniaCase("", "none.json");
    const CliRun r = run({ammonia.string(), typed.string(), unknown.string(), none.string(),
                          "--json", "--report-dir", dir_.string(), "--jobs", "2"});
    EXPECT_EQ(r.status, kExitBadCaseFile);
    std::vector<json> lines;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(json::parse(line));
    }
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["exit"], 0);
    EXPECT_EQ(lines[0]["threat_zones"].size(), 3u);
    EXPECT_EQ(lines[0]["gas"]["name"], "Ammonia");
    EXPECT_EQ(lines[1]["exit"], 0);
    ASSERT_EQ(lines[1]["threat_zones"].size(), 1u);
    EXPECT_EQ(lines[1]["threat_zones"][0]["level_ppm"], 400);
    EXPECT_EQ(lines[1]["gas"], nullptr);
    EXPECT_EQ(lines[2]["exit"], 2);
    EXPECT_EQ(lines[2]["threat_zones"], nullptr);
    EXPECT_NE(lines[2]["messages"][0].get<std::string>().find("unknown chemical \"unobtainium\""),
              std::string::npos);
    EXPECT_EQ(lines[3]["exit"], 0);
    EXPECT_FALSE(lines[3].contains("threat_zones"));

    // --levels counts for every case; a case's own chemical keeps its name and its notes.
    const CliRun levels = run({ammonia.string(), none.string(), "--json", "--report-dir",
                               dir_.string(), "--levels", "160,30000"});
    ASSERT_EQ(levels.status, kExitCompleted) << levels.err;
    std::istringstream both(levels.out);
    std::string first, second;
    std::getline(both, first);
    std::getline(both, second);
    const json a = json::parse(first);
    const json b = json::parse(second);
    EXPECT_EQ(a["threat_zones"][0]["label"], "PAC-2 (AEGL-2, 60 min)");
    EXPECT_EQ(a["threat_zones"][1]["label"], "Level 2");
    EXPECT_EQ(b["threat_zones"][0]["label"], "Level 1");
    EXPECT_EQ(a["threat_zones"][1]["from_m"], b["threat_zones"][1]["from_m"]);
    // 30000 ppm is 20 % of ammonia's LEL (150000 ppm).
    EXPECT_NE(a["threat_zone_notes"].dump().find("Level 2 is at or above 10 % of the lower "
                                                 "explosive limit (LEL 150000 ppm): fire or "
                                                 "explosion, not toxicity, governs"),
              std::string::npos)
        << a["threat_zone_notes"];
    EXPECT_EQ(b["threat_zone_notes"].dump().find("explosive"), std::string::npos);
}

// The program as installed or built finds its chemical list from where it is.
TEST(ZonesCliProcess, FindsTheChemicalListFromItsOwnFolder) {
    std::FILE* pipe = ::popen("\"" GASDISP_CLI "\" --list-gases --json 7664-41-7 2>&1", "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        out.append(buffer, n);
    }
    EXPECT_EQ(::pclose(pipe), 0) << out;
    EXPECT_EQ(json::parse(out).at(0)["name"], "Ammonia");
}

} // namespace
} // namespace gasdisp

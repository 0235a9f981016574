// Threat zones of random valid cases, for one to three levels of concern. What must hold:
// - a zone has from_m and to_m together, 100 <= from_m <= to_m <= 5000, a half-width beside
//   them, and its range flags only at the ends of the range;
// - zones are nested: the higher level's zone lies within the lower level's, no wider;
// - the ends are where the concentration crosses the level: C(from_m) < L <= C(from_m + 1)
//   unless the zone starts before the range, C(to_m - 1) >= L > C(to_m) unless it reaches
//   its end;
// - every number is finite, and the run's own record and screens are unchanged.
#include "case/calculation_run.h"
#include "case/run_listener.h"
#include "fuzz_checks.h"
#include "fuzzed_port.h"
#include "hazard/run_columns.h"
#include "hazard/threat_zone.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>

namespace {

using namespace gasdisp;

std::string number(FuzzedDataProvider& fdp, double low, double high) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.4g", fdp.ConsumeFloatingPointInRange(low, high));
    return text.data();
}

// A case the screens accept: a known leak, any of the three release heights, any class.
ScreenSnapshot validCase(FuzzedDataProvider& fdp) {
    static const std::array<const char*, 13> classes = {"A",   "B",   "C",   "D", "E", "F",  "A-B",
                                                        "B-C", "C-D", "ALL", "D", "F", "ALL"};
    ScreenSnapshot s;
    s.leak.OPTYES = true;
    const bool continuous = fdp.ConsumeBool();
    s.leak.OPTCONTINUOUS = continuous;
    s.leak.OPTINSTANTANEOUS = !continuous;
    s.leak.TXTLEAKRATE = number(fdp, 0.001, 1e6);
    s.leak.TXTMOLWT = number(fdp, 2.0, 300.0);
    DispersionScreen& d = s.dispersion;
    switch (fdp.ConsumeIntegralInRange(0, 2)) {
    case 0:
        d.OPTGROUND = true;
        break;
    case 1:
        d.OPTHEIGHT = true;
        d.OPTNO = true;
        d.TXTHEIGHT = number(fdp, 0.5, 300.0);
        break;
    default:
        d.OPTHEIGHT = true;
        d.OPTYES = true;
        d.TXTHEIGHT = number(fdp, 0.5, 300.0);
        d.TXTSTKGASVEL = number(fdp, 0.1, 50.0);
        d.TXTSTKDIA = number(fdp, 0.1, 10.0);
        d.TXTSTKGASTEMP = number(fdp, 250.0, 1500.0);
        d.TXTAMBTEMP = number(fdp, 250.0, 320.0);
        break;
    }
    if (d.OPTHEIGHT) {
        const bool rural = fdp.ConsumeBool();
        d.OPTRURALTERRAIN = rural;
        d.OPTURBANTERRAIN = !rural;
    }
    d.TXTWIND = number(fdp, 0.5, 30.0);
    d.CMBSTABILITY = classes[fdp.ConsumeIntegralInRange<std::size_t>(0, classes.size() - 1)];
    d.TXTDISTANCE =
        fdp.ConsumeBool() ? "ALL" : std::to_string(fdp.ConsumeIntegralInRange(100, 5000));
    if (continuous) {
        d.TXTTIMEC = number(fdp, 1.0, 600.0);
    }
    return s;
}

// The crossings at the ends of a zone, read from the column itself.
void checkEnds(RunColumns& columns, std::size_t k, const ThreatZone& zone) {
    const auto c = [&](int x) { return columns.at(k, x).concentrationPpm; };
    const double level = zone.levelPpm;
    const std::string who =
        "class " + zone.columnClass + ", level " + std::to_string(level) + " ppm: ";
    if (zone.startsBeforeRange) {
        fuzz::require(c(kZoneNearestM) >= level, who + "starts before the range but C(100) < L");
    } else {
        fuzz::require(c(*zone.fromM) < level && c(*zone.fromM + 1) >= level,
                      who + "from_m " + std::to_string(*zone.fromM) + " is not at the crossing");
    }
    if (zone.reachesLimit) {
        fuzz::require(c(kZoneFarthestM) >= level, who + "reaches the limit but C(5000) < L");
    } else {
        fuzz::require(c(*zone.toM) < level && c(*zone.toM - 1) >= level,
                      who + "to_m " + std::to_string(*zone.toM) + " is not at the crossing");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider fdp(data, size);
    const ScreenSnapshot screens = validCase(fdp);
    CaseData run;
    fuzz::FuzzedPort port(fdp);
    QuietRunListener listener;
    if (calculationRun(run, screens, DateTime{}, port, listener) != RunResult::Completed) {
        return 0;
    }
    fuzz::checkRecord(run);

    // Levels: about the concentrations the run shows, or anywhere.
    const double cmax = std::max(double(run.state.CMAX), 1e-9);
    std::vector<double> ppm(fdp.ConsumeIntegralInRange<std::size_t>(1, 3));
    for (double& level : ppm) {
        level = fdp.ConsumeBool() ? cmax * fdp.ConsumeFloatingPointInRange(1e-4, 1.5)
                                  : fdp.ConsumeFloatingPointInRange(1e-6, 1e7);
        level = std::max(level, 1e-12);
    }
    const std::vector<LevelOfConcern> levels = typedLevels(ppm);

    const CaseData before = run;
    const ThreatZoneResult result = threatZones(run, screens, levels);
    fuzz::require(run == before, "the evaluation left the run's record as it was");
    if (!result.error.empty()) {
        fuzz::require(result.zones.empty(), "an error and no zones");
        return 0;
    }
    RunColumns columns(run, screens);
    fuzz::require(result.zones.size() == columns.size() * levels.size(),
                  "a zone for every column and level");

    std::map<std::string, std::vector<const ThreatZone*>> byColumn;
    for (std::size_t z = 0; z < result.zones.size(); ++z) {
        const ThreatZone& zone = result.zones[z];
        const std::size_t k = z / levels.size();
        fuzz::require(zone.columnClass == columns.label(k), "zones column by column");
        fuzz::require(std::isfinite(zone.levelPpm) && zone.levelPpm > 0.0, "a finite level");
        fuzz::require(zone.fromM.has_value() == zone.toM.has_value() &&
                          zone.fromM.has_value() == zone.maxHalfWidthM.has_value(),
                      "from_m, to_m and the half-width together");
        if (zone.fromM) {
            fuzz::require(kZoneNearestM <= *zone.fromM && *zone.fromM <= *zone.toM &&
                              *zone.toM <= kZoneFarthestM && *zone.maxHalfWidthM >= 0,
                          "100 <= from_m <= to_m <= 5000, half-width not negative");
            fuzz::require(!zone.startsBeforeRange || *zone.fromM == kZoneNearestM,
                          "a zone that starts before the range starts at 100 m");
            fuzz::require(!zone.reachesLimit || *zone.toM == kZoneFarthestM,
                          "a zone that reaches the limit ends at 5000 m");
            checkEnds(columns, k, zone);
        } else {
            fuzz::require(!zone.startsBeforeRange && !zone.reachesLimit, "no zone, no range flags");
        }
        byColumn[zone.columnClass].push_back(&zone);
    }
    for (const auto& [column, zones] : byColumn) {
        for (const ThreatZone* lower : zones) {
            for (const ThreatZone* higher : zones) {
                if (!(lower->levelPpm < higher->levelPpm) || !higher->fromM) {
                    continue;
                }
                fuzz::require(lower->fromM && *lower->fromM <= *higher->fromM &&
                                  *higher->toM <= *lower->toM &&
                                  *higher->maxHalfWidthM <= *lower->maxHalfWidthM,
                              "class " + column + ": the zone of " +
                                  std::to_string(higher->levelPpm) + " ppm lies within that of " +
                                  std::to_string(lower->levelPpm) + " ppm");
            }
        }
    }
    fuzz::require(run == before, "the run's record is unchanged");
    return 0;
}

#pragma once
// Screens filled as a user leaves them, and a listener that notes what the run asked of it.

#include "case/calculation_run.h"
#include "recording_port.h"

#include <functional>
#include <string>
#include <vector>

namespace gasdisp::testing {

class NoteListener : public RunListener {
  public:
    std::vector<std::string> calls;
    std::vector<int> rows;

    void deletePreviousReport(RunContext&) override { calls.push_back("delete"); }
    void showResultsWindow(RunContext&) override { calls.push_back("window"); }
    void resultTitle(RunContext&) override { calls.push_back("title"); }
    void writeReportHeader(RunContext&) override { calls.push_back("header"); }
    void gridHeadSweep(RunContext&) override { calls.push_back("headSweep"); }
    void gridHeadPoint(RunContext&) override { calls.push_back("headPoint"); }
    void gridRowSweep(RunContext&, int16_t i) override { rows.push_back(i); }
    void gridRowPoint(RunContext& run, int16_t i) override {
        rows.push_back(i);
        if (onRowPoint) {
            onRowPoint(run);
        }
    }
    void writeNotes(RunContext&) override { calls.push_back("notes"); }
    void runAbandoned(RunContext&, const std::string&) override { calls.push_back("abandoned"); }

    std::function<void(RunContext&)> onRowPoint;
};

// 1000 kg/h of ammonia (17) at ground level, 5 m/s, class D, 1000 m, 20 minutes.
inline ScreenSnapshot ammoniaScreens() {
    ScreenSnapshot s;
    s.leak.OPTYES = true;
    s.leak.OPTCONTINUOUS = true;
    s.leak.TXTLEAKRATE = "1000";
    s.leak.TXTMOLWT = "17";
    s.dispersion.OPTGROUND = true;
    s.dispersion.TXTWIND = "5";
    s.dispersion.CMBSTABILITY = "D";
    s.dispersion.TXTDISTANCE = "1000";
    s.dispersion.TXTTIMEC = "20";
    return s;
}

// The same release from a 30 m stack in urban terrain.
inline ScreenSnapshot stackScreens() {
    ScreenSnapshot s = ammoniaScreens();
    s.dispersion.OPTGROUND = false;
    s.dispersion.OPTHEIGHT = true;
    s.dispersion.TXTHEIGHT = "30";
    s.dispersion.OPTURBANTERRAIN = true;
    s.dispersion.OPTYES = true;
    s.dispersion.TXTSTKGASVEL = "10";
    s.dispersion.TXTSTKDIA = "1";
    s.dispersion.TXTSTKGASTEMP = "400";
    s.dispersion.TXTAMBTEMP = "293";
    return s;
}

struct RunHarness {
    CaseData data;
    RecordingPort port;
    NoteListener listener;
    RunResult run(const ScreenSnapshot& screens) {
        return calculationRun(data, screens, DateTime{2026, 12, 12, 14, 5, 9}, port, listener);
    }
};

} // namespace gasdisp::testing

// The whole headless path driven by fuzzed screens: leak-rate screen, source model,
// dispersion input screen and every answer to a question. Whatever is typed, nothing
// crashes, every stored result is a finite number that is not negative, and a report
// exists only when the run completed, with every record well formed.
#include "case/calculation_run.h"
#include "cli/case_walk.h"
#include "fuzz_checks.h"
#include "fuzzed_port.h"
#include "report/reporting_listener.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>

namespace {

using namespace gasdisp;

const std::array<const char*, 40> kWords = {
    "",      "0",     "1",     "2",     "1.5",    "5",    "10",    "-1",   "1000", "1E+39",
    "1E-10", "ALL",   "all",   "abc",   "25M",    "0.4",  "40000", "5050", "5051", "273",
    "300",   "400",   "1.4",   "0.01",  "100",    "200",  "530",   "29",   "0.5",  "1E+300",
    "1E-45", "3E+38", "32767", "0.001", "1.0001", "2328", "16.1",  "60",   "ALL ", "  7  "};
const std::array<const char*, 13> kClasses = {
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "A-B",
    "B-C",
    "C-D",
    "ALL",
    "WANT TO FIND OUT....STABILITY CLASS FOR PREVAILING CONDITIONS!",
    "g",
    " c-d"};

std::string text(FuzzedDataProvider& fdp) {
    switch (fdp.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return fdp.ConsumeRandomLengthString(16);
    case 1:
        return std::to_string(fdp.ConsumeFloatingPoint<float>());
    default:
        return kWords[fdp.ConsumeIntegralInRange<size_t>(0, kWords.size() - 1)];
    }
}

// An option pair: neither, the first or the second option selected.
void pair(FuzzedDataProvider& fdp, bool& first, bool& second) {
    const int choice = fdp.ConsumeIntegralInRange(0, 2);
    first = choice == 1;
    second = choice == 2;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider fdp(data, size);
    ScreenSnapshot s;
    pair(fdp, s.leak.OPTYES, s.leak.OPTNO);
    pair(fdp, s.leak.OPTCONTINUOUS, s.leak.OPTINSTANTANEOUS);
    pair(fdp, s.leak.OPTYES2, s.leak.OPTNO2);
    s.leak.TXTLEAKRATE = text(fdp);
    s.leak.TXTMOLWT = text(fdp);
    for (std::string* field : {&s.source.Text1, &s.source.Text2, &s.source.Text3, &s.source.Text4,
                               &s.source.Text6, &s.source.TXTMW, &s.source.Text8}) {
        *field = text(fdp);
    }
    pair(fdp, s.dispersion.OPTGROUND, s.dispersion.OPTHEIGHT);
    pair(fdp, s.dispersion.OPTRURALTERRAIN, s.dispersion.OPTURBANTERRAIN);
    pair(fdp, s.dispersion.OPTYES, s.dispersion.OPTNO);
    for (std::string* field :
         {&s.dispersion.TXTHEIGHT, &s.dispersion.TXTSTKGASVEL, &s.dispersion.TXTSTKDIA,
          &s.dispersion.TXTSTKGASTEMP, &s.dispersion.TXTAMBTEMP, &s.dispersion.TXTWIND,
          &s.dispersion.TXTDISTANCE, &s.dispersion.TXTTIMEC}) {
        *field = text(fdp);
    }
    s.dispersion.CMBSTABILITY =
        fdp.ConsumeBool() ? kClasses[fdp.ConsumeIntegralInRange<size_t>(0, kClasses.size() - 1)]
                          : fdp.ConsumeRandomLengthString(8);

    fuzz::FuzzedPort port(fdp);
    CaseData caseData;
    const std::filesystem::path folder = fuzz::freshReportFolder();
    if (!walkToDispersionScreen(s, caseData, port)) {
        fuzz::checkRecord(caseData);
        return 0;
    }
    ResultGrid grid;
    ReportingListener listener(grid, folder, port);
    const RunResult result = calculationRun(caseData, s, DateTime{}, port, listener);
    fuzz::checkRecord(caseData);
    for (const char* name : {"RESULTS.TXT", "RESULTS1.txt"}) {
        if (std::filesystem::exists(folder / name)) {
            fuzz::require(result == RunResult::Completed,
                          "a report is left only by a completed run");
            fuzz::require(fuzz::checkReport(folder / name) >= 2,
                          "a complete report has header and notes");
        }
    }
    return 0;
}

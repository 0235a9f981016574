// Random lists of case files, good and broken, run as one call on several threads: nothing
// is lost, and every case ends, prints and reports exactly as it does alone (batch_check.h).
#include "batch_check.h"
#include "fuzz_checks.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace gasdisp;
    static const std::vector<std::string> good =
        batch_check::goodCaseFiles(std::filesystem::path(GASDISP_SOURCE_DIR));
    FuzzedDataProvider fdp(data, size);
    const auto below = [&fdp](int n) { return n <= 1 ? 0 : fdp.ConsumeIntegralInRange(0, n - 1); };
    const std::vector<batch_check::CaseInput> cases = batch_check::randomCaseList(
        good, below, [&fdp] { return fdp.ConsumeRandomLengthString(300); });
    const unsigned jobs = static_cast<unsigned>(2 + below(3));
    const std::string problem =
        batch_check::compareWithSerialRuns(cases, jobs, fuzz::freshReportFolder());
    fuzz::require(problem.empty(), problem);
    return 0;
}

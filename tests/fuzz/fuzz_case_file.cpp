// Any bytes as a case file: the reader never crashes, what it reads (screens and the
// "hazard" object) it writes back the same, and the command line ends with one of its
// documented statuses.
#include "case/case_file.h"
#include "case/hazard_choice.h"
#include "cli/cli_app.h"
#include "fuzz_checks.h"
#include "hazard/hazard_request.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace gasdisp;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const CaseFileResult parsed = parseCaseFile(text);
    if (parsed.screens) {
        const CaseFileResult again = parseCaseFile(caseFileText(*parsed.screens, parsed.hazard));
        fuzz::require(again.screens && *again.screens == *parsed.screens, "case file round trip");
        fuzz::require(again.hazard == parsed.hazard, "the hazard object's round trip");
        if (parsed.hazard && parsed.hazard->levelsPpm) {
            fuzz::require(levelsError(*parsed.hazard->levelsPpm).empty(),
                          "the levels read are one to three positive finite numbers");
        }
    } else {
        fuzz::require(!parsed.error.empty(), "a refused case file says why");
        fuzz::require(!parsed.hazard, "no hazard choice from a refused file");
    }

    const std::filesystem::path folder = fuzz::freshReportFolder();
    const std::filesystem::path file = folder / "case.json";
    std::ofstream(file, std::ios::binary) << text;
    // A chemical that is not in the list, or one without levels in ppm, is an error of the
    // file as well.
    const std::filesystem::path list = GASDISP_CHEMICAL_LIST;
    const bool badHazard = parsed.hazard && !resolveHazard(*parsed.hazard, [&] {
                                                 return sharedChemicalList(list);
                                             }).error.empty();
    std::ostringstream out, err;
    const int status = runCli({file.string(), "--report-dir", folder.string(), "--json"}, out, err,
                              localNow, list);
    fuzz::require(status >= kExitCompleted && status <= kExitReportFailed, "exit status");
    fuzz::require((status == kExitBadCaseFile) == (!parsed.screens || badHazard),
                  "exit 2 exactly for bad files");
    if (status == kExitCompleted) {
        const auto json = nlohmann::json::parse(out.str(), nullptr, false);
        fuzz::require(!json.is_discarded() && json.contains("grid"), "--json prints JSON");
    }
    for (const char* name : {"RESULTS.TXT", "RESULTS1.txt"}) {
        if (std::filesystem::exists(folder / name)) {
            fuzz::require(status == kExitCompleted, "a report is left only by a completed run");
            fuzz::checkReport(folder / name);
        }
    }
    return 0;
}

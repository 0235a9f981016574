// Any bytes as the chemical list's data file: the reader never crashes; it gives either a
// list whose every chemical is whole (levels positive, finite and in order, units known,
// found again by its name and CAS number) or an error naming the line at fault.
#include "fuzz_checks.h"
#include "hazard/chemical_list.h"
#include "hazard/levels.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace gasdisp;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ChemicalListResult result = parseChemicalList(text);
    // Exactly one of the two is set: a null list with an empty error breaches, and so does a list
    // that also carries an error.
    fuzz::require((result.list == nullptr) != result.error.empty(), "a list or an error");
    if (!result.list) {
        fuzz::require(result.error.rfind("line ", 0) == 0,
                      "the error names its line: " + result.error);
        return 0;
    }
    // Neither the empty text nor a text of only two blanks may name a chemical.
    fuzz::require(result.list->find("") == nullptr && result.list->find("  ") == nullptr,
                  "a blank text names no chemical");
    for (const Chemical& chemical : result.list->chemicals()) {
        // This compares addresses, so find must return this very entry in the list, not an equal
        // copy of it.
        fuzz::require(result.list->find(chemical.name) == &chemical, "found by its name");
        if (!chemical.cas.empty()) {
            fuzz::require(result.list->find(chemical.cas) == &chemical, "found by its CAS");
        }
        // PAC levels are numbered from 1 up to kPacLevelCount, not from 0.
        for (int n = 1; n <= kPacLevelCount; ++n) {
            fuzz::require(std::isfinite(chemical.pacLevel(n)) && chemical.pacLevel(n) > 0.0,
                          "a PAC level is positive and finite");
        }
        fuzz::require(chemical.pacLevel(1) <= chemical.pacLevel(2) &&
                          chemical.pacLevel(2) <= chemical.pacLevel(3),
                      "PAC-1 <= PAC-2 <= PAC-3");
        // The LEL is optional, so only one that is present is checked.
        if (chemical.lelPpm) {
            fuzz::require(std::isfinite(*chemical.lelPpm) && *chemical.lelPpm > 0.0,
                          "an LEL is positive and finite");
        }
        for (const std::string& flag : chemical.lelFlags) {
            fuzz::require(flag.empty() || flag == "*" || flag == "**" || flag == "***",
                          "an LEL mark is one of the table's");
            // A nonempty mark on a chemical without an LEL breaches.
            fuzz::require(flag.empty() || chemical.lelPpm, "an LEL mark has an LEL");
        }
        // When pacLevels gives nothing, there are no ppm levels to check.
        if (const auto pac = pacLevels(chemical)) {
            for (const LevelOfConcern& level : *pac) {
                fuzz::require(std::isfinite(level.ppm) && level.ppm > 0.0 && !level.label.empty(),
                              "a level in ppm is positive and finite");
            }
        }
        for (const LevelOfConcern& level : flammableLevels(chemical)) {
            fuzz::require(std::isfinite(level.ppm) && level.ppm > 0.0,
                          "a flammable level is positive and finite");
        }
    }
    return 0;
}

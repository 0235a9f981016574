// Any text as the value of --levels and of --gas: the levels either come out as one to three
// positive finite numbers that read back the same, or as an error naming the value; the
// chemical is found only by its exact name or CAS number (ignoring case and blanks around
// it), and a chemical found has levels in order, every one finite.
#include "case/hazard_choice.h"
#include "fuzz_checks.h"
#include "hazard/chemical_list.h"
#include "hazard/levels.h"

#include <cstdint>

namespace {

using namespace gasdisp;

// The static loads the list once per process; if the load fails, the first input aborts with the
// reader's error.
const ChemicalList& chemicals() {
    static const ChemicalListResult loaded = loadChemicalList(
        std::filesystem::path(GASDISP_SOURCE_DIR) / "data" / std::string(kChemicalListFileName));
    fuzz::require(loaded.list != nullptr, "the chemical list loads: " + loaded.error);
    return *loaded.list;
}

// Strips spaces and tabs from both ends, so " \tCl2 " gives "Cl2" and an all-blank text gives an
// empty one; other whitespace, such as a newline, stays in the text.
std::string trimmedText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    // The length is last minus first plus one: for "  ab " first is 2 and last is 3, which gives 2
    // characters.
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

void checkLevels(const std::vector<LevelOfConcern>& levels, const char* what) {
    for (const LevelOfConcern& level : levels) {
        fuzz::require(std::isfinite(level.ppm) && level.ppm > 0.0 && !level.label.empty(),
                      std::string(what) + ": a level that is not a positive finite number");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    // --levels
    const LevelList levels = parseLevelList(text);
    // Exactly one of the two may be nonempty, so an empty level list without an error breaches.
    fuzz::require(levels.error.empty() != levels.ppm.empty(), "levels or an error, not both");
    if (levels.error.empty()) {
        fuzz::require(levels.ppm.size() <= kMaxLevelsOfConcern, "at most three levels");
        std::string again;
        for (double ppm : levels.ppm) {
            fuzz::require(std::isfinite(ppm) && ppm > 0.0, "a level is positive and finite");
            // Rebuilds the value as comma-separated shortest texts, so 0.5 and 12 give "0.5,12".
            // The read-back below compares the doubles exactly.
            again += (again.empty() ? "" : ",") + shortestNumberText(ppm);
        }
        fuzz::require(parseLevelList(again).ppm == levels.ppm, "levels read back the same");
        checkLevels(typedLevels(levels.ppm), "typed levels");
    }

    // --gas
    const ChemicalList& list = chemicals();
    const ChemicalLookup found = lookupChemical(list, text);
    fuzz::require((found.chemical == nullptr) != found.error.empty(),
                  "a chemical or an error, not both");
    // Both calls must give the same pointer: both null, or the same entry.
    fuzz::require(found.chemical == list.find(text), "lookup and find agree");
    fuzz::require(!trimmedText(text).empty() || found.chemical == nullptr,
                  "a blank text names no chemical");
    if (found.chemical != nullptr) {
        const Chemical& chemical = *found.chemical;
        // The key is never empty here, because a blank text finds no chemical; an empty CAS number
        // therefore cannot match it.
        const std::string key = foldedCase(trimmedText(text));
        fuzz::require(key == foldedCase(chemical.name) || key == foldedCase(chemical.cas),
                      "found by its exact name or CAS number");
        if (const auto pac = pacLevels(chemical)) {
            fuzz::require(pac->size() == 3, "three PAC levels");
            checkLevels(*pac, "PAC levels");
            // Entries must not rise from first to last, so the first entry is the highest.
            fuzz::require((*pac)[0].ppm >= (*pac)[1].ppm && (*pac)[1].ppm >= (*pac)[2].ppm,
                          "PAC-3 >= PAC-2 >= PAC-1");
        } else {
            // A chemical without ppm PAC levels must come with a note that says why.
            fuzz::require(!noPpmLevelsNote(chemical).empty(), "why there are no ppm levels");
        }
        checkLevels(flammableLevels(chemical), "flammable levels");
        // Typed levels with a chemical are checked only when the text also read as a level list.
        if (levels.error.empty()) {
            checkLevels(typedLevels(levels.ppm, &chemical), "typed levels with a chemical");
        }
    }
    // Takes the first 40 bytes; a shorter text is taken whole.
    const std::string part = text.substr(0, 40);
    const std::string wanted = foldedCase(trimmedText(part));
    // Each match's folded name or CAS number must contain the folded, trimmed part as a substring.
    for (const Chemical* match : list.search(part)) {
        fuzz::require(foldedCase(match->name).find(wanted) != std::string::npos ||
                          foldedCase(match->cas).find(wanted) != std::string::npos,
                      "a chemical found by search contains the text");
    }
    return 0;
}

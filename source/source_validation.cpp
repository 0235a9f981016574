#include "source/source_validation.h"

#include "case/text_value.h"

#include <string>
#include <string_view>

namespace gasdisp {
namespace {

const std::string kTitle = "GAS SOURCE";

struct Check {
    bool faulty;
    const char* message;
    std::string_view field;
};

} // namespace

bool validateSourceScreen(const SourceScreen& screen, SourceCommand command,
                          DepressurisationModel& model, UserPort& port) {
    model.KRATIO = textValue(screen.Text1);
    model.LEAKAREA = textValue(screen.Text2);
    model.VESSELVOL = textValue(screen.Text3);
    model.PINIT = textValue(screen.Text4) * kSquareInchesPerSquareFoot;
    model.GASMW = textValue(screen.TXTMW);
    model.TINIT = textValue(screen.Text6);
    model.TELAPSED = textValue(screen.Text8) * kSecondsPerMinute;

    // Only an empty field counts as a missing time: blanks or words read as 0 and pass.
    const bool timeFaulty =
        command != SourceCommand::Graph && (screen.Text8.empty() || model.TELAPSED < 0.0);

    // "Not above" is written as !(x > ...) so that a value that is not a number is refused.
    const Check checks[] = {
        {!(model.KRATIO > 1.0), "ENTER CORRECT VALUE FOR K OF THE GAS", "Text1"},
        {!(model.LEAKAREA > 0.0), "ENTER CORRECT VALUE FOR AREA OF THE LEAK SOURCE", "Text2"},
        {!(model.VESSELVOL > 0.0), "ENTER CORRECT VALUE FOR VOLUME OF THE VESSEL", "Text3"},
        {!(model.PINIT > 0.0), "ENTER CORRECT VALUE FOR PRESSURE IN THE VESSEL", "Text4"},
        {!(model.TINIT > 0.0), "ENTER CORRECT VALUE FOR TEMPERATURE OF THE GAS IN THE VESSEL",
         "Text6"},
        {!(model.GASMW > 0.0), "ENTER CORRECT VALUE FOR MOLECULAR WEIGHT OF THE GAS", "TXTMW"},
        {timeFaulty,
         "ENTER CORRECT VALUE FOR CORRECT TIME AFTER WHICH YOU WANT TO FIND OUT THE VALUES",
         "Text8"},
    };
    for (const Check& check : checks) {
        if (check.faulty) {
            const FieldRef field{Screen::Source, check.field};
            port.showMessage(check.message, kTitle, Icon::Exclamation);
            port.emptyField(field);
            port.focusField(field);
            return false;
        }
    }
    return true;
}

bool mayOpenDispersionScreen(const SourceScreen& screen, DepressurisationModel& model,
                             UserPort& port) {
    return validateSourceScreen(screen, SourceCommand::DispersionModel, model, port);
}

} // namespace gasdisp

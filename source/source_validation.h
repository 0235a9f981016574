#pragma once
// The input checks of the source-model screen, run first by each of its commands.

#include "case/screen_snapshot.h"
#include "case/user_port.h"
#include "source/depressurisation.h"

namespace gasdisp {

// The commands of the source-model screen that validate its inputs.
enum class SourceCommand {
    Results,         // CMDRESULTS
    Graph,           // CMDGRAPH, the depressurisation animation: needs no elapsed time
    DispersionModel, // CMDDISPERSIONMODEL, MNUDISPERSIONMODEL
};

// Reads the inputs of the screen into the model (each as the numeric value of its field's
// text; PINIT from psia, TELAPSED from minutes), then checks them. The first faulty input
// is reported with a message titled "GAS SOURCE", its field is emptied and gets the focus,
// and the result is false; the other fields are left alone.
bool validateSourceScreen(const SourceScreen& screen, SourceCommand command,
                          DepressurisationModel& model, UserPort& port);

// The dispersion-model command: true when the dispersion input screen may open. Nothing
// is handed over here; the calculation run reads the screen's fields when it starts.
bool mayOpenDispersionScreen(const SourceScreen& screen, DepressurisationModel& model,
                             UserPort& port);

} // namespace gasdisp

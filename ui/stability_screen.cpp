#include "ui/stability_screen.h"

#include "ui/gasdisp_app.h"

namespace gasdisp {

FRMSTABILITYCLASS::FRMSTABILITYCLASS(GasDispApp& app, QWidget* parent) : QMainWindow(parent), app_(app) {
    setObjectName("FRMSTABILITYCLASS");
}

void FRMSTABILITYCLASS::readInto(ScreenSnapshot&) const {}

void FRMSTABILITYCLASS::fillFrom(const ScreenSnapshot&) {}

} // namespace gasdisp

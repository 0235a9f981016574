#include "ui/dispersion_screen.h"

#include "ui/gasdisp_app.h"

namespace gasdisp {

FRMGASDISPERSION::FRMGASDISPERSION(GasDispApp& app, QWidget* parent) : QMainWindow(parent), app_(app) {
    setObjectName("FRMGASDISPERSION");
}

void FRMGASDISPERSION::readInto(ScreenSnapshot&) const {}

void FRMGASDISPERSION::fillFrom(const ScreenSnapshot&) {}

} // namespace gasdisp

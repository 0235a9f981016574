#include "ui/leak_rate_screen.h"

#include "ui/gasdisp_app.h"

namespace gasdisp {

FRMLEAKRATE::FRMLEAKRATE(GasDispApp& app, QWidget* parent) : QMainWindow(parent), app_(app) {
    setObjectName("FRMLEAKRATE");
}

void FRMLEAKRATE::readInto(ScreenSnapshot&) const {}

void FRMLEAKRATE::fillFrom(const ScreenSnapshot&) {}

} // namespace gasdisp

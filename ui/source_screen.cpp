#include "ui/source_screen.h"

#include "ui/gasdisp_app.h"

namespace gasdisp {

FRMSOURCE::FRMSOURCE(GasDispApp& app, QWidget* parent) : QMainWindow(parent), app_(app) {
    setObjectName("FRMSOURCE");
}

void FRMSOURCE::readInto(ScreenSnapshot&) const {}

void FRMSOURCE::fillFrom(const ScreenSnapshot&) {}

} // namespace gasdisp

#include "ui/startup.h"

#include "ui/gasdisp_app.h"
#include "ui/leak_rate_screen.h"
#include "ui/tip_setting.h"

namespace gasdisp {

void startProgram(GasDispApp& app) {
    if (readShowTipsAtStartup() != 0) {
        app.openWindow("frmTip");
    } else {
        showLeakRateScreen(app);
    }
}

void showLeakRateScreen(GasDispApp& app) {
    FRMLEAKRATE& screen = app.leakRate();
    screen.show();
    screen.raise();
    screen.activateWindow();
}

} // namespace gasdisp

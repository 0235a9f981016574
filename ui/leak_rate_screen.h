#pragma once
// Placeholder of the screen FRMLEAKRATE until the screen itself is built.

#include "case/screen_snapshot.h"

#include <QMainWindow>

namespace gasdisp {

class GasDispApp;

class FRMLEAKRATE : public QMainWindow {
    Q_OBJECT
  public:
    explicit FRMLEAKRATE(GasDispApp& app, QWidget* parent = nullptr);
    // This screen's part of what the calculation run reads.
    void readInto(ScreenSnapshot& screens) const;
    // Shows `screens` in this screen's controls as if typed.
    void fillFrom(const ScreenSnapshot& screens);

  private:
    GasDispApp& app_;
};

} // namespace gasdisp

#include "ui/info_windows.h"

#include <QLabel>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

namespace gasdisp {

QWidget* createInfoWindow(GasDispApp&, std::string_view formName) {
    // Until the help and information windows are written, a plain window stands in.
    auto* window = new QWidget;
    const QString name = QString::fromUtf8(formName.data(), qsizetype(formName.size()));
    window->setObjectName(name);
    window->setWindowTitle(name);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(new QLabel(name, window));
    return window;
}

} // namespace gasdisp

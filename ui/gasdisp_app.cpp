#include "ui/gasdisp_app.h"

#include "ui/dispersion_screen.h"
#include "ui/leak_rate_screen.h"
#include "ui/source_screen.h"
#include "ui/stability_screen.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace gasdisp {
namespace {

template <typename ScreenType>
ScreenType& createOnce(QPointer<ScreenType>& screen, GasDispApp& app) {
    if (screen.isNull()) {
        screen = new ScreenType(app);
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    return *screen;
}

} // namespace

GasDispApp::GasDispApp(std::filesystem::path reportFolder)
    : reportFolder_(std::move(reportFolder)),
      port_([this](FieldRef ref) { return field(ref); },
            [this](std::string_view form) { openWindow(form); }) {}

GasDispApp::~GasDispApp() {
    // Top-level windows have no parent: they go with the program's one set of screens.
    delete leakRate_.data();
    delete source_.data();
    delete dispersion_.data();
    delete stability_.data();
    for (auto& [name, window] : windows_) {
        delete window.data();
    }
}

FRMLEAKRATE& GasDispApp::leakRate() { return createOnce(leakRate_, *this); }
FRMSOURCE& GasDispApp::source() { return createOnce(source_, *this); }
FRMGASDISPERSION& GasDispApp::dispersion() { return createOnce(dispersion_, *this); }
FRMSTABILITYCLASS& GasDispApp::stability() { return createOnce(stability_, *this); }

QWidget* GasDispApp::screenIfCreated(Screen screen) const {
    switch (screen) {
    case Screen::LeakRate:
        return leakRate_.data();
    case Screen::Source:
        return source_.data();
    case Screen::Dispersion:
        return dispersion_.data();
    case Screen::Stability:
        return stability_.data();
    }
    return nullptr;
}

QWidget* GasDispApp::field(FieldRef ref) const {
    QWidget* screen = screenIfCreated(ref.screen);
    if (screen == nullptr) {
        return nullptr;
    }
    return screen->findChild<QWidget*>(QString::fromUtf8(ref.name.data(), qsizetype(ref.name.size())));
}

ScreenSnapshot GasDispApp::snapshot() const {
    ScreenSnapshot screens;
    if (leakRate_) {
        leakRate_->readInto(screens);
    }
    if (source_) {
        source_->readInto(screens);
    }
    if (dispersion_) {
        dispersion_->readInto(screens);
    }
    return screens;
}

void GasDispApp::applySnapshot(const ScreenSnapshot& screens) {
    leakRate().fillFrom(screens);
    source().fillFrom(screens);
    dispersion().fillFrom(screens);
}

void GasDispApp::calculate() {
    // The results window joins here.
}

void GasDispApp::openWindow(std::string_view formName) {
    auto found = windows_.find(formName);
    if (found == windows_.end() || found->second.isNull()) {
        // Until the help and information windows are written, a plain window stands in.
        auto* window = new QWidget;
        const QString name = QString::fromUtf8(formName.data(), qsizetype(formName.size()));
        window->setObjectName(name);
        window->setWindowTitle(name);
        auto* layout = new QVBoxLayout(window);
        layout->addWidget(new QLabel(name, window));
        found = windows_.insert_or_assign(std::string(formName), QPointer<QWidget>(window)).first;
    }
    found->second->show();
    found->second->raise();
    found->second->activateWindow();
}

QWidget* GasDispApp::windowIfOpen(std::string_view formName) const {
    const auto found = windows_.find(formName);
    return found == windows_.end() ? nullptr : found->second.data();
}

void GasDispApp::quitProgram() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    emit quitRequested();
    QApplication::quit();
}

} // namespace gasdisp

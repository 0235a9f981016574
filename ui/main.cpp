// gasdisp: the desktop program. Until its input screens are in place it runs the case
// file named on its command line and shows the results window.

#include "case/calculation_run.h"
#include "case/case_file.h"
#include "ui/qt_user_port.h"
#include "ui/results_listener.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

#include <map>
#include <memory>
#include <string>

namespace {

const QString kTitle = QStringLiteral("GAS DISPERSION MODEL");

gasdisp::DateTime localNow() {
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().year(), now.date().month(),  now.date().day(),
            now.time().hour(), now.time().minute(), now.time().second()};
}

// The help, tip and about windows are not written yet: a plain window stands in.
class StandInWindows {
  public:
    void open(std::string_view form) {
        auto& window = windows_[std::string(form)];
        if (!window) {
            window = std::make_unique<QWidget>();
            const QString name = QString::fromUtf8(form.data(), qsizetype(form.size()));
            window->setObjectName(name);
            window->setWindowTitle(name);
            auto* layout = new QVBoxLayout(window.get());
            layout->addWidget(new QLabel(name, window.get()));
        }
        window->show();
        window->raise();
        window->activateWindow();
    }

  private:
    std::map<std::string, std::unique_ptr<QWidget>> windows_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("gasdisp"));

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        QMessageBox::information(nullptr, kTitle,
                                 QStringLiteral("Start gasdisp with a case file to see its "
                                                "results:\n\n    gasdisp CASE.json"));
        return 0;
    }
    const gasdisp::CaseFileResult file = gasdisp::readCaseFile(arguments.at(1).toStdString());
    if (!file.screens) {
        QMessageBox::warning(nullptr, kTitle, QString::fromStdString(file.error));
        return 1;
    }
    gasdisp::ScreenSnapshot screens = *file.screens;
    if (screens.leak.OPTCONTINUOUS && !screens.leak.OPTYES) {
        QMessageBox::information(nullptr, kTitle,
                                 QStringLiteral("This case takes its leak rate from the source "
                                                "model; run it with gasdisp-cli for now."));
        return 1;
    }

    StandInWindows standIns;
    gasdisp::QtUserPort port([](gasdisp::FieldRef) -> QWidget* { return nullptr; },
                             [&standIns](std::string_view form) { standIns.open(form); });
    gasdisp::ResultsLinks links;
    links.screens = [&screens] { return screens; };
    links.openWindow = [&standIns](std::string_view form) { standIns.open(form); };
    const std::filesystem::path reportFolder = QCoreApplication::applicationDirPath().toStdString();
    gasdisp::ResultsListener listener(reportFolder, port, gasdisp::systemDecimalSeparator(), links);
    // There is no input screen to go back to yet.
    QObject::connect(&listener, &gasdisp::ResultsListener::backRequested, &app,
                     &QApplication::quit);
    QObject::connect(&listener, &gasdisp::ResultsListener::quitRequested, &app,
                     &QApplication::quit);

    gasdisp::CaseData data;
    if (gasdisp::calculationRun(data, screens, localNow(), port, listener) !=
        gasdisp::RunResult::Completed) {
        return 1;
    }
    return QApplication::exec();
}

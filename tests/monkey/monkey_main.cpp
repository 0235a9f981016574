// gasdisp_monkey: the desktop program played by a monkey (see monkey.h), offscreen.
//
//   gasdisp_monkey --seconds 600 --seed 7           a run of ten minutes
//   gasdisp_monkey --seed 7 --actions 1234          the same run up to its 1234th action
//   gasdisp_monkey --replay monkey.log [--actions N] the actions of a log again
//
// The program runs in a folder of the monkey's own (--work, else a temporary one): its report
// files, its settings, the case files its file dialogs are given. When the program's quit
// routine ends it, a fresh program starts and the monkey goes on. At the end the figures:
// actions, windows reached, restarts, failures. The exit status is 0 only without failures;
// a crash or a sanitizer's report ends the process at once, with the action log written up to
// the action that caused it.

#include "hang_watchdog.h"
#include "hazard/chemical_list.h"
#include "monkey.h"
#include "ui/shell/gasdisp_app.h"
#include "ui/shell/startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <typeinfo>

namespace {

using gasdisp::monkey::Monkey;

Monkey* theMonkey = nullptr;

// Events reach the program through here: an exception that escapes a handler is a failure.
class MonkeyApplication : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            escaped(receiver, event, QString::fromLocal8Bit(e.what()));
        } catch (...) {
            escaped(receiver, event, QStringLiteral("an exception of unknown type"));
        }
        return false;
    }

  private:
    static void escaped(QObject* receiver, QEvent* event, const QString& what) {
        const QString text =
            QStringLiteral("an exception escaped the handler of event %1 of %2: %3")
                .arg(int(event->type()))
                .arg(QString::fromLatin1(receiver->metaObject()->className()), what);
        if (theMonkey != nullptr) {
            theMonkey->fail(text);
        }
    }
};

// Qt's own warnings are shown; a critical or fatal message is a failure.
void onQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // The offscreen platform says so whenever a window is raised or resized to its hints.
    if (text.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    const char* kinds[] = {"debug", "warning", "critical", "fatal", "info"};
    std::fprintf(stderr, "qt %s: %s\n", kinds[type], text.toLocal8Bit().constData());
    if (type == QtFatalMsg) {
        std::abort();
    }
    if (type == QtCriticalMsg && theMonkey != nullptr) {
        theMonkey->fail(QStringLiteral("Qt says: ") + text);
    }
}

void copyFile(const QString& from, const QString& to) {
    QFile::remove(to);
    if (!QFile::copy(from, to)) {
        std::fprintf(stderr, "monkey: cannot copy %s\n", from.toLocal8Bit().constData());
    }
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
    }
}

// The program's folder (reports, tips, no calculator), case files good and broken, a folder
// for saved files and a settings store, all below `work`.
void prepareWork(const QString& work) {
    // Afresh each time: a run starts from the same files and settings as its replay.
    QDir root(work);
    for (const char* folder : {"program", "cases", "saved", "settings"}) {
        QDir(root.filePath(QString::fromLatin1(folder))).removeRecursively();
        root.mkpath(QString::fromLatin1(folder));
    }
    const QString source = QStringLiteral(GASDISP_SOURCE_DIR);
    copyFile(source + QStringLiteral("/resources/TIPOFDAY.TXT"),
             work + QStringLiteral("/program/TIPOFDAY.TXT"));
    const QDir examples(source + QStringLiteral("/examples"));
    QByteArray sample;
    for (const QString& name :
         examples.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        copyFile(examples.filePath(name), work + QStringLiteral("/cases/") + name);
        if (sample.isEmpty()) {
            QFile file(examples.filePath(name));
            if (file.open(QIODevice::ReadOnly)) {
                sample = file.readAll();
            }
        }
    }
    writeFile(work + QStringLiteral("/cases/broken.json"), sample.left(sample.size() / 2));
    writeFile(work + QStringLiteral("/cases/empty.json"), QByteArray());
    writeFile(work + QStringLiteral("/cases/not-a-case.json"), QByteArray("[1, 2, 3]\n"));
    writeFile(work + QStringLiteral("/cases/huge-numbers.json"),
              QByteArray(sample).replace("\"1000\"", "\"1E+39\"").replace("\"17\"", "\"-0\""));

    // Settings (the tip setting) of this run only.
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       work + QStringLiteral("/settings"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       work + QStringLiteral("/settings"));
    QDir::setCurrent(work);
}

// What a program's life leaves behind goes before the next starts.
void clearLeftovers() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->parentWidget() == nullptr) {
            windows << window;
        }
    }
    for (const QPointer<QWidget>& window : windows) {
        delete window.data();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(onQtMessage);
    MonkeyApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("gasdisp"));
    QApplication::setOrganizationName(QStringLiteral("gasdisp"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The desktop program played by a monkey."));
    parser.addHelpOption();
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Run time."),
                                     QStringLiteral("S"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the choices."),
                                  QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption actions(QStringLiteral("actions"),
                                     QStringLiteral("Stop after this many actions."),
                                     QStringLiteral("N"));
    const QCommandLineOption replay(QStringLiteral("replay"),
                                    QStringLiteral("Do the actions of this log."),
                                    QStringLiteral("LOG"));
    const QCommandLineOption log(QStringLiteral("log"), QStringLiteral("The action log."),
                                 QStringLiteral("FILE"), QStringLiteral("gasdisp-monkey.log"));
    const QCommandLineOption work(QStringLiteral("work"),
                                  QStringLiteral("The program's folder (default: temporary)."),
                                  QStringLiteral("DIR"));
    const QCommandLineOption stepMs(QStringLiteral("step-ms"),
                                    QStringLiteral("Pause between actions."), QStringLiteral("MS"),
                                    QStringLiteral("0"));
    parser.addOptions({seconds, seed, actions, replay, log, work, stepMs});
    parser.process(application);

    gasdisp::monkey::Options options;
    options.seed = parser.value(seed).toULongLong();
    if (parser.isSet(seconds)) {
        options.seconds = parser.value(seconds).toDouble();
    }
    if (parser.isSet(actions)) {
        options.actions = parser.value(actions).toLong();
    }
    if (parser.isSet(replay)) {
        options.replayLog = std::filesystem::absolute(parser.value(replay).toStdString());
    }
    if (!options.seconds && !options.actions && options.replayLog.empty()) {
        options.seconds = 60.0;
    }
    options.log = std::filesystem::absolute(parser.value(log).toStdString());
    options.stepMs = parser.value(stepMs).toInt();
    QTemporaryDir temporary;
    const QString workFolder =
        parser.isSet(work) ? QDir(parser.value(work)).absolutePath() : temporary.path();
    options.work = workFolder.toStdString();
    prepareWork(workFolder);

    Monkey monkey(options);
    theMonkey = &monkey;
    gasdisp::monkey::HangWatchdog watchdog(std::chrono::seconds(10), [&monkey] {
        std::fprintf(stderr, "monkey: the last action: %s\n", monkey.lastAction().c_str());
    });
    monkey.setWatchdog(&watchdog);

    const std::filesystem::path programFolder = options.work / "program";
    QElapsedTimer elapsed;
    elapsed.start();
    while (!monkey.finished()) {
        {
            gasdisp::GasDispApp app(gasdisp::ReportFolder{programFolder, true},
                                    monkey.environment(), programFolder);
            // The chemical list of the sources, so that the threat-zone window has chemicals
            // to offer and the leak-rate screen's list fills the molecular weight.
            app.setChemicalListFile(std::filesystem::path(GASDISP_SOURCE_DIR) / "data" /
                                    std::string(gasdisp::kChemicalListFileName));
            monkey.beginLife(app);
            gasdisp::startProgram(app);
            QApplication::exec();
            monkey.endLife();
        }
        clearLeftovers();
    }
    const int status = monkey.printFigures(double(elapsed.elapsed()) / 1000.0);
    theMonkey = nullptr;
    return status;
}

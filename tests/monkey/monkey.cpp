/*
 * Drives the program under test as a random or log-replayed user. A single-shot timer calls step,
 * which first lets queued window-system events through, then takes one action from the Chooser or
 * from the replay log, records it, schedules the next turn and performs it. Message boxes reach
 * answer() through the environment and are recorded the same way, as a press or as "show".
 * beginLife and endLife frame each run of the program: finish ends the whole run, while restart
 * ends only the current life, both by making the event loop return. After each action checkState
 * looks for breaches, which fail counts per kind and printFigures reports.
 */
#include "monkey.h"

#include "hang_watchdog.h"
#include "state_checks.h"
#include "ui/help/tip_window.h"
#include "ui/input/source_screen.h"
#include "ui/results/results_window.h"
#include "ui/shell/desktop_environment.h"
#include "ui/shell/gasdisp_app.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace gasdisp::monkey {
namespace {

// How many turns with no window shown before that counts as a program left running unseen.
constexpr int kTurnsWithoutWindow = 200;

// Paths below the monkey's folder are logged as kWorkFolder/..., so that a log replays in
// another folder (scripts/monkey makes a new one for each run).
FileChoices fileChoices(const std::filesystem::path& work) {
    // Every path listed starts with kWorkFolder, which perform swaps for the real work folder.
    // Only the listing of existing case files reads the disk.
    const QString folder = kWorkFolder;
    const QString cases = folder + QStringLiteral("/cases");
    FileChoices files;
    // Existing case files are sorted by name, so the list, and with it the index a seed picks,
    // does not depend on the order the file system returns them.
    const QDir realCases(QString::fromStdString((work / "cases").string()));
    for (const QString& name :
         realCases.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        files.toOpen << cases + QLatin1Char('/') + name;
    }
    // Fixed extra entries follow the real files: the cases folder itself and two further paths.
    // The real files keep indices 0 to n-1.
    files.toOpen << cases << cases + QStringLiteral("/missing.json")
                 << folder + QStringLiteral("/program/TIPOFDAY.TXT");
    const QString saved = folder + QStringLiteral("/saved");
    // Save targets mix several file names with the saved folder itself and two paths outside it.
    // The last is absolute and not below kWorkFolder, so perform passes it on unchanged.
    files.toSave << saved + QStringLiteral("/case.json") << saved + QStringLiteral("/other")
                 << saved + QStringLiteral("/grid.csv") << saved + QStringLiteral("/graph.png")
                 << saved << folder + QStringLiteral("/no-such-folder/case.json")
                 << QStringLiteral("/proc/gasdisp-monkey/case.json");
    return files;
}

// Lines that fromLine rejects are skipped: empty ones, ones starting with # and ones without five
// tab-separated fields. The header and FAILURE notes the monkey writes therefore never become
// actions. An unreadable file gives an empty list, and the first act() then finishes the run.
std::vector<Action> readLog(const std::filesystem::path& path) {
    std::vector<Action> actions;
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "monkey: cannot read the log %s\n", path.string().c_str());
        return actions;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        if (std::optional<Action> action = Action::fromLine(in.readLine())) {
            actions.push_back(*action);
        }
    }
    return actions;
}

} // namespace

// chooser_ keeps a reference to random_. This works because members initialise in declaration
// order and random_ is declared before chooser_.
Monkey::Monkey(Options options)
    : options_(std::move(options)), random_(options_.seed),
      chooser_(random_, fileChoices(options_.work)) {
    // Single-shot, so each turn schedules the next one itself and the pause can differ per action
    // (wait, an Alt click, the animation poll).
    ticker_.setSingleShot(true);
    connect(&ticker_, &QTimer::timeout, this, &Monkey::step);
    if (!options_.replayLog.empty()) {
        replay_ = readLog(options_.replayLog);
    }
    // The file is opened with "w", so an existing log is truncated. If it cannot be opened the run
    // goes on unlogged, because record, answer and fail all check for null.
    log_ = std::fopen(options_.log.string().c_str(), "w");
    if (log_ == nullptr) {
        std::fprintf(stderr, "monkey: cannot write the log %s\n", options_.log.string().c_str());
    } else {
        // The header starts with '#', so fromLine skips it when this log is replayed.
        std::fprintf(
            log_, "# gasdisp monkey, seed %llu%s\n", static_cast<unsigned long long>(options_.seed),
            options_.replayLog.empty() ? ""
                                       : (", replaying " + options_.replayLog.string()).c_str());
        // Every write is flushed at once, so a crash leaves the log complete up to the last
        // action.
        std::fflush(log_);
    }
    // A filter on the application sees the Show event of every widget. eventFilter uses it to note
    // the windows reached and to hook source windows.
    qApp->installEventFilter(this);
    // Measures the time limit of Options::seconds from here.
    clock_.start();
}

Monkey::~Monkey() {
    if (log_ != nullptr) {
        std::fclose(log_);
    }
}

DesktopEnvironment Monkey::environment() {
    DesktopEnvironment environment;
    environment.answerMessageBox = [this](QMessageBox& box) { return answer(box); };
    environment.animationPause = std::chrono::milliseconds(20);
    const QString program = QString::fromStdString((options_.work / "program").string());
    environment.tipFile = [program] { return tipFileOf(program); };
    // A fixed moment, so anything the program derives from the current date is the same in every
    // run and in its replay.
    environment.now = [] { return QDateTime(QDate(2024, 5, 17), QTime(9, 30)); };
    return environment;
}

void Monkey::beginLife(GasDispApp& app) {
    // app_ is a QPointer, so it reads null once the program object is destroyed. step, answer and
    // checkState all test for that.
    app_ = &app;
    ++lives_;
    leaving_ = false;
    // Each life connects to its own program object. leaving_ makes settled and onAnimationState
    // stop acting while the program quits.
    connect(&app, &GasDispApp::quitRequested, this, [this] { leaving_ = true; });
    stepsWithoutWindow_ = 0;
    app.setClock([] { return DateTime{2024, 5, 17, 9, 30, 0}; });
    // Each start of the program has the regional decimal separator of a user somewhere.
    std::optional<Action> start;
    // In a replay, the start has to be the next log entry. If the log holds something else, the
    // mismatch is reported, nothing is recorded and the separator is left as the program set it.
    if (!options_.replayLog.empty()) {
        if (replayAt_ < replay_.size() && replay_[replayAt_].kind == QLatin1String("start")) {
            start = replay_[replayAt_++];
        } else if (replayAt_ < replay_.size()) {
            std::fprintf(stderr, "monkey: replay: the program ended before the log did\n");
        }
    } else {
        // A comma separator with chance 30 in 100, because percent(30) is true for below(100)
        // results 0 to 29.
        start = Action{QStringLiteral("start"), QStringLiteral("-"), QStringLiteral("-"),
                       chooser_.percent(30) ? QStringLiteral(",") : QStringLiteral(".")};
    }
    if (start && start->kind == QLatin1String("start")) {
        // The start is recorded first, so it counts as an action and gets its own number in the
        // log.
        record(*start);
        app.setDecimalSeparator(start->argument == QLatin1String(",") ? ',' : '.');
    }
    // After finish no new turn is scheduled, so a program started after the run has ended gets no
    // actions.
    if (!finished_) {
        ticker_.start(options_.stepMs);
    }
}

void Monkey::endLife() {
    // Stopping the timer keeps step from firing against a program that is being torn down.
    ticker_.stop();
    app_ = nullptr;
}

// Hands out the next log entry only if it is of the kind the caller expects. With answer true that
// means an "answer" or "show" entry, and with answer false any other entry. On a mismatch
// replayAt_ stays put, so the entry is still there for the other caller.
std::optional<Action> Monkey::nextFromLog(bool answer) {
    if (replayAt_ >= replay_.size()) {
        return std::nullopt;
    }
    const Action& next = replay_[replayAt_];
    const bool isAnswer =
        next.kind == QLatin1String("answer") || next.kind == QLatin1String("show");
    if (answer != isAnswer) {
        return std::nullopt;
    }
    ++replayAt_;
    return next;
}

void Monkey::record(const Action& action) {
    // Numbering starts at 1, because actions_ is raised before the line is built.
    ++actions_;
    const QByteArray line = action.line(actions_).toUtf8();
    if (log_ != nullptr) {
        std::fprintf(log_, "%s\n", line.constData());
        std::fflush(log_);
    }
    // last_ is guarded because the watchdog's thread reads it through lastAction while the main
    // thread keeps writing it.
    std::lock_guard lock(lastMutex_);
    last_ = line.toStdString();
}

std::string Monkey::lastAction() const {
    std::lock_guard lock(lastMutex_);
    return last_;
}

bool Monkey::limitReached() const {
    // Either limit ends the run, and an unset optional means no limit. For example, seconds 2.5
    // ends the run once 2500 ms have elapsed.
    return (options_.seconds && clock_.elapsed() >= *options_.seconds * 1000.0) ||
           (options_.actions && actions_ >= *options_.actions);
}

bool Monkey::beatAndGoOn() {
    // The watchdog is beaten before the limit check, so a run that ends here still counts as
    // answering.
    if (watchdog_ != nullptr) {
        watchdog_->beat();
    }
    if (limitReached()) {
        finish();
        return false;
    }
    return true;
}

void Monkey::step() {
    // A null app_ means no program is alive. The turn is then dropped, and the next life's
    // beginLife starts the timer again.
    if (finished_ || app_.isNull() || !beatAndGoOn()) {
        return;
    }
    if (!settled()) {
        return;
    }
    // While the source model's animation runs, the monkey acts once per state it shows
    // (onAnimationState), so that a run does not depend on how fast the machine is; only a
    // modal dialog opened meanwhile (which holds the animation) is answered here.
    if (animationRunning() && QApplication::activeModalWidget() == nullptr) {
        // Polls until the animation ends, at least every 5 ms. With stepMs 0, for example, the
        // next check comes after 5 ms.
        ticker_.start(std::max(options_.stepMs, 5));
        return;
    }
    act();
}

void Monkey::onAnimationState() {
    // Called from a source window's animationStateShown. leaving_ is checked here as well, because
    // the signal may still arrive while the program quits.
    if (finished_ || leaving_ || app_.isNull() || !beatAndGoOn()) {
        return;
    }
    if (settled()) {
        act();
    }
}

// Returns whether the monkey may act in this turn. It returns false when processing the queued
// events recorded an action (a message box answered inside a nested loop), finished the run, or
// made the program leave or vanish.
bool Monkey::settled() {
    // What the window system has queued (a window activated, exposed) reaches the program
    // first, so that the next action sees the same windows however fast the machine is.
    // Timers wait; the next turn is set first in case what arrives opens an event loop.
    ticker_.start(options_.stepMs);
    const long before = actions_;
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    return actions_ == before && !finished_ && !leaving_ && !app_.isNull();
}

bool Monkey::buttonHeldDown() {
    // True while any button is in its pressed state, for example during the animated click that an
    // Alt mnemonic starts.
    const QWidgetList widgets = QApplication::allWidgets();
    return std::any_of(widgets.begin(), widgets.end(), [](QWidget* widget) {
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        return button != nullptr && button->isDown();
    });
}

bool Monkey::animationRunning() const {
    // True if any top-level source window reports its animation running.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (const auto* source = qobject_cast<FRMSOURCE*>(window); source && source->animating()) {
            return true;
        }
    }
    return false;
}

void Monkey::act() {
    std::optional<Action> action;
    if (!options_.replayLog.empty()) {
        // A box answer or a start the program did not ask for this time is passed over.
        while (replayAt_ < replay_.size() && (replay_[replayAt_].kind == QLatin1String("answer") ||
                                              replay_[replayAt_].kind == QLatin1String("show"))) {
            std::fprintf(stderr, "monkey: replay: no message box for log action %zu\n",
                         replayAt_ + 1);
            ++replayAt_;
        }
        if (replayAt_ < replay_.size() && replay_[replayAt_].kind == QLatin1String("start")) {
            // The log started the program again here, but it still runs: end this life.
            restart("monkey: replay: the program did not end where the log did");
            return;
        }
        // The start check above ensures this entry is neither a start nor a box answer. An empty
        // result means the log is used up, and the run ends.
        action = nextFromLog(false);
        if (!action) {
            finish();
            return;
        }
    } else {
        // Chooses from whatever is in front now, drawing from the seeded generator.
        action = chooser_.choose();
    }
    // Written before perform, so a crash during the action leaves it as the log's last line.
    record(*action);
    // The next turn, also from inside any event loop this action opens.
    const int pause = action->kind == QLatin1String("wait")
                          ? std::max(options_.stepMs, action->argument.toInt())
                          : options_.stepMs;
    ticker_.start(pause);
    const QString refused = perform(*action, QString::fromStdString(options_.work.string()));
    // Refusals are reported only in a replay, where they mean the program no longer matches the
    // log. In a random run they pass silently.
    if (!refused.isEmpty() && !options_.replayLog.empty()) {
        std::fprintf(stderr, "monkey: replay: action %ld: %s\n", actions_,
                     refused.toLocal8Bit().constData());
    }
    // Alt with a mnemonic presses its button for 100 ms (an animated click): the next action
    // comes after the click.
    if (action->kind == QLatin1String("key") &&
        action->argument.startsWith(QLatin1String("Alt+")) && buttonHeldDown()) {
        // 120 ms outlasts the 100 ms animated press, so the next action sees the click's result.
        ticker_.start(std::max(options_.stepMs, 120));
    }
    checkState();
}

void Monkey::checkState() {
    if (app_.isNull()) {
        return;
    }
    // Each breach goes to fail, which counts repeats and prints each kind once.
    for (const QString& breach : checkProgramState(*app_)) {
        fail(breach);
    }
    if (visibleWindows().isEmpty()) {
        // The check is for equality, so the failure and restart happen once, on the 200th turn in
        // a row with no window. beginLife then sets the count back to zero.
        if (++stepsWithoutWindow_ == kTurnsWithoutWindow) {
            fail(QStringLiteral("no window is shown, yet the program has not ended"));
            restart("monkey: a fresh start");
        }
    } else {
        stepsWithoutWindow_ = 0;
    }
    for (QWidget* window : visibleWindows()) {
        // A results window with a graph counts as a window reached of its own.
        if (const auto* results = qobject_cast<FRMRESULTS*>(window); results && results->graph()) {
            noteWindow(QStringLiteral("FRMRESULTS (graph)"));
        }
    }
}

QMessageBox::StandardButton Monkey::answer(QMessageBox& box) {
    // Answers without the monkey choosing. It presses the default button, else the escape button,
    // else the first button, else returns Ok.
    const auto fallback = [&box] {
        QAbstractButton* button = box.defaultButton();
        if (button == nullptr) {
            button = box.escapeButton();
        }
        if (button == nullptr && !box.buttons().isEmpty()) {
            button = box.buttons().front();
        }
        return button == nullptr ? QMessageBox::Ok : box.standardButton(button);
    };
    // After the run has finished, or with no program alive, the box is answered without being
    // recorded.
    if (finished_ || app_.isNull()) {
        return fallback();
    }
    if (watchdog_ != nullptr) {
        watchdog_->beat();
    }
    QStringList captions;
    for (QAbstractButton* button : box.buttons()) {
        captions << button->text();
    }
    // Written as a '#' comment, so a replay skips it. It is flushed together with the record that
    // follows.
    if (log_ != nullptr) {
        std::fprintf(log_, "# message box \"%s\": %s\n",
                     box.windowTitle().simplified().toUtf8().constData(),
                     box.text().simplified().left(120).toUtf8().constData());
    }
    std::optional<Action> action;
    if (!options_.replayLog.empty()) {
        action = nextFromLog(true);
        if (!action) {
            std::fprintf(stderr, "monkey: replay: a message box the log did not answer: %s\n",
                         box.text().toLocal8Bit().constData());
            return fallback();
        }
    } else {
        action = chooser_.answer(captions);
    }
    record(*action);
    // Only the action limit is checked here, because the time limit is left to the next turn's
    // beatAndGoOn.
    if (options_.actions && actions_ >= *options_.actions) {
        finish();
    }
    // "show" runs the box's own modal loop. The timer that act started before perform keeps firing
    // inside that loop, so choose then meets the box as the active modal window.
    if (action->kind == QLatin1String("show") && !finished_) {
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }
    // The recorded caption is matched against the box's buttons. If none carries it, as happens
    // when a replayed caption no longer exists, the fallback answers.
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == action->argument) {
            return box.standardButton(button);
        }
    }
    return fallback();
}

void Monkey::finish() {
    // finished_ stops every later turn, answer and beginLife timer, and asks the event loop to
    // return.
    finished_ = true;
    leaving_ = true;
    ticker_.stop();
    QCoreApplication::exit(0);
}

void Monkey::restart(const char* why) {
    std::fprintf(stderr, "%s\n", why);
    // Unlike finish, only leaving_ is set. The run goes on, and the next beginLife starts a new
    // life.
    leaving_ = true;
    ticker_.stop();
    QCoreApplication::exit(0);
}

void Monkey::fail(const QString& what) {
    // Keeps the action number of the first occurrence and counts all of them. The same breach
    // after actions 12 and 40 is stored as (12, 2) and printed only once.
    auto [found, fresh] = failures_.try_emplace(what, actions_, 0);
    ++found->second.second;
    if (fresh) {
        std::fprintf(stderr, "monkey: FAILURE after action %ld: %s\n", actions_,
                     what.toLocal8Bit().constData());
        if (log_ != nullptr) {
            std::fprintf(log_, "# FAILURE: %s\n", what.toUtf8().constData());
            std::fflush(log_);
        }
    }
}

void Monkey::noteWindow(const QString& name) {
    windowsReached_.insert(name);
}

bool Monkey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        const Qt::WindowType type = widget->windowType();
        // Popups and tooltips are not counted as windows reached.
        if (widget->isWindow() && type != Qt::Popup && type != Qt::ToolTip) {
            noteWindow(windowName(*widget));
            if (auto* source = qobject_cast<FRMSOURCE*>(widget);
                source != nullptr && watchedSources_.insert(source).second) {
                connect(source, &FRMSOURCE::animationStateShown, this, [this] {
                    noteWindow(QStringLiteral("FRMSOURCE (animation)"));
                    onAnimationState();
                });
                // Removing the entry on destruction lets a new window at the same address be
                // hooked again.
                connect(source, &QObject::destroyed, this,
                        [this, source] { watchedSources_.erase(source); });
            }
        }
    }
    // Events are never consumed, so the program sees every Show event as usual.
    return QObject::eventFilter(watched, event);
}

int Monkey::printFigures(double seconds) const {
    if (options_.replayLog.empty()) {
        std::printf("monkey: seed %llu, %.0f s\n", static_cast<unsigned long long>(options_.seed),
                    seconds);
    } else {
        std::printf("monkey: replay of %s, %.0f s\n", options_.replayLog.string().c_str(), seconds);
    }
    std::printf("  actions:  %ld\n", actions_);
    QStringList reached;
    for (const QString& name : windowsReached_) {
        reached << name;
    }
    std::printf("  windows reached (%zu): %s\n", windowsReached_.size(),
                reached.join(QStringLiteral(", ")).toLocal8Bit().constData());
    // The first life is not a restart, so with 3 lives this prints 2.
    std::printf("  restarts: %ld\n", lives_ > 0 ? lives_ - 1 : 0);
    long total = 0;
    // The total counts every occurrence, while the list shows each kind once, with the action
    // where it first happened.
    for (const auto& [what, where] : failures_) {
        total += where.second;
    }
    std::printf("  failures: %ld%s\n", total, failures_.empty() ? "" : ":");
    for (const auto& [what, where] : failures_) {
        std::printf("    after action %ld (%d times): %s\n", where.first, where.second,
                    what.toLocal8Bit().constData());
    }
    std::printf("  log: %s\n", options_.log.string().c_str());
    std::fflush(stdout);
    // The exit status is 1 if any breach happened at all.
    return failures_.empty() ? 0 : 1;
}

} // namespace gasdisp::monkey

#pragma once
// The monkey: a user who clicks, types and answers at random, for a given time or number of
// actions, across every window of the desktop program.
//
// One action per turn of the event loop. The next turn is scheduled before an action runs, so
// that the monkey goes on inside any event loop the action opens (a modal message box, a file
// dialog) and acts on what is then in front:
//   - an open menu or drop-down list: one of its entries, or a key;
//   - a file dialog: cancelled, or given a path in the monkey's own folder;
//   - any other window (a modal one first, else the active one): a click on a visible control
//     or on its menu bar, text typed into the focused field, a key, Alt with a mnemonic,
//     another window brought to the front, the window closed by its frame, or a pause.
// While the source model's animation runs, the monkey acts once for each state it shows, so
// that how fast the machine is does not change the run.
// Message boxes of the program come through its environment (answerMessageBox): the monkey
// presses one of their buttons at once or lets the box show and acts on it like any window.
//
// Every action is written to the log as one line before it runs, so a crash leaves the action
// that caused it last. A run is reproducible from its seed (choices depend only on the seed
// and on what the program shows) and can be replayed from its log.

#include "monkey_actions.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace gasdisp {
class GasDispApp;
struct DesktopEnvironment;
} // namespace gasdisp

namespace gasdisp::monkey {

class HangWatchdog;

struct Options {
    std::uint64_t seed = 1;
    std::optional<double> seconds;   // stop after this much time
    std::optional<long> actions;     // stop after this many actions
    std::filesystem::path replayLog; // act as this log says instead of choosing
    std::filesystem::path log;       // where the actions are written
    std::filesystem::path work;      // the program's folder, case files, settings
    int stepMs = 0;                  // pause between two actions
};

class Monkey : public QObject {
    Q_OBJECT
  public:
    explicit Monkey(Options options);
    ~Monkey() override;

    // The environment of each new program: message boxes come to the monkey, a short
    // animation pause, the tip file of the program's folder, a fixed clock.
    DesktopEnvironment environment();
    const Options& options() const { return options_; }

    // One life of the program: from its start to its quit routine (or the end of the run).
    void beginLife(GasDispApp& app);
    void endLife();
    bool finished() const { return finished_; }

    // A breach of what must hold: counted, printed once per kind, the run goes on.
    void fail(const QString& what);

    void setWatchdog(HangWatchdog* watchdog) { watchdog_ = watchdog; }
    // The last action written, for the watchdog's thread.
    std::string lastAction() const;

    // Actions, windows reached, restarts, failures; the return value is the exit status.
    int printFigures(double seconds) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void step();
    void act();
    void onAnimationState();
    bool animationRunning() const;
    static bool buttonHeldDown();
    bool limitReached() const;
    // Tells the watchdog the program answers; false (and the run finished) at its limit.
    bool beatAndGoOn();
    bool settled();
    void finish();
    void restart(const char* why);
    void record(const Action& action);
    std::optional<Action> nextFromLog(bool answer);
    QMessageBox::StandardButton answer(QMessageBox& box);
    void checkState();
    void noteWindow(const QString& name);

    Options options_;
    std::mt19937_64 random_;
    Chooser chooser_;
    std::FILE* log_ = nullptr;
    std::vector<Action> replay_;
    std::size_t replayAt_ = 0;
    QTimer ticker_;
    QElapsedTimer clock_;
    QPointer<GasDispApp> app_;
    HangWatchdog* watchdog_ = nullptr;
    bool finished_ = false;
    bool leaving_ = false; // the program is on its way out: no more actions in this life
    long actions_ = 0;
    long lives_ = 0;
    int stepsWithoutWindow_ = 0;
    std::set<QString> windowsReached_;
    std::map<QString, std::pair<long, int>> failures_; // first action, count
    std::set<const QObject*> watchedSources_;
    mutable std::mutex lastMutex_;
    std::string last_;
};

} // namespace gasdisp::monkey

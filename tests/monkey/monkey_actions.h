#pragma once
// The monkey's actions: what a user can do to the window in front, chosen at random, written
// as one line of the log and done again from that line.
//
// A line: number, kind, window, control, argument, separated by tabs.
//   click    WINDOW PATH x,y        a left click at x,y of the control (PATH "-": the window)
//   dclick   WINDOW PATH x,y        a double click
//   type     WINDOW PATH replace|append:TEXT   text typed into the control (replace: Ctrl+A first;
//                                   an empty TEXT with replace empties the field)
//   fill     WINDOW - NAME=TEXT;...[;>BUTTON]  the fields named typed over with the texts a
//                                   user who knows the vessel example types (no focus moves, no
//                                   Tab checks), then the button named clicked (RESULTS or GRAPH)
//   key      WINDOW PATH KEYS       a key with its modifiers, as QKeySequence writes it
//   front    WINDOW - -             the window brought to the front and activated
//   close    WINDOW - -             the window closed by its frame
//   file     WINDOW - cancel|PATH   a file dialog cancelled, or given the path (WORK/... below
//                                   the monkey's folder, wherever that is in this run)
//   answer   MESSAGEBOX - BUTTON    a message box answered with its button at once
//   show     MESSAGEBOX - -         a message box left to show, to be answered by later actions
//   wait     - - MS                 nothing for MS milliseconds
//   start    - - SEPARATOR          a new start of the program, with its decimal separator
// WINDOW is the window's object name (its class name when it has none), or POPUP for the open
// menu or drop-down list. PATH names the control below the window: object names where they
// are unique among their siblings, else ClassName#k (k-th child of that class).

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <random>

class QWidget;

namespace gasdisp::monkey {

struct Action {
    QString kind;
    QString window = QStringLiteral("-");
    QString target = QStringLiteral("-");
    QString argument = QStringLiteral("-");

    QString line(long number) const;
    // The action of a log line; none for comments and blank lines.
    static std::optional<Action> fromLine(const QString& line);
};

// The window's name in the log.
QString windowName(const QWidget& window);
// The control's path below its window, and the control a path names (nullptr if none).
QString pathOf(const QWidget& window, const QWidget& control);
QWidget* controlAt(QWidget& window, const QString& path);

// The window an action names: the open popup, the modal dialog, or a visible window by name.
QWidget* windowNamed(const QString& name);
// Visible top-level windows (no popups, no tool tips), in a fixed order.
QList<QWidget*> visibleWindows();
// The window the user acts on: the open popup, else the modal dialog, else the active window.
QWidget* windowInFront();

// How the monkey's own folder is written in paths of the log.
inline const QString kWorkFolder = QStringLiteral("WORK");

// Files a file dialog may be given.
struct FileChoices {
    QStringList toOpen; // case files good and broken, a folder, a missing file
    QStringList toSave; // new files, an existing file, a folder, places that cannot be written
};

class Chooser {
  public:
    Chooser(std::mt19937_64& random, FileChoices files);
    // An action for what the program shows now; a pause when nothing is shown.
    Action choose();
    // The answer to a message box: one of its buttons by its text, or "show".
    Action answer(const QStringList& buttons);

    int below(int n); // 0 .. n-1
    bool percent(int p);

  private:
    Action onPopup(QWidget& popup);
    Action onFileDialog(QWidget& dialog);
    Action onWindow(QWidget& window, bool modal);
    std::optional<Action> click(QWidget& window);
    std::optional<Action> clickMenuBar(QWidget& window);
    std::optional<Action> type(QWidget& window);
    std::optional<Action> fill(QWidget& window);
    std::optional<Action> key(QWidget& window);
    std::optional<Action> mnemonic(QWidget& window);
    std::optional<Action> front(const QWidget* current);
    QString text();

    std::mt19937_64& random_;
    FileChoices files_;
};

// Does the action. Returns an empty text, or why it could not be done (its window or control
// is not there): a replayed log that no longer matches the program.
// Paths of the log's file actions that start with WORK/ are taken below `work`.
QString perform(const Action& action, const QString& work);

} // namespace gasdisp::monkey

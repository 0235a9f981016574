/*
 * Turns what is on screen into loggable actions, and carries those actions out. Chooser inspects
 * the front popup, modal dialog or active window and uses the shared generator to pick one action,
 * given as four strings: kind, window name, control path and argument. Action::line and fromLine
 * turn an action into a tab-separated log line and back. Windows are named by object name or
 * class, and controls by pathOf as a chain of steps that controlAt walks back, so a log needs no
 * pointers. perform looks window and control up again, sends synthetic input through QTest and
 * returns a reason whenever it cannot act.
 */
#include "monkey_actions.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>
#include <array>

namespace gasdisp::monkey {
namespace {

// Separates the fields of a log line. fromLine splits on it and expects exactly five pieces.
const QChar kTab = QLatin1Char('\t');

// Gives "x,y" in the control's own coordinates. For example, QPoint(12, 7) becomes "12,7".
QString pointText(QPoint p) {
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

// Anything but exactly two comma-separated parts gives (0,0), and so does a part that is not a
// number.
QPoint pointOf(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    return parts.size() == 2 ? QPoint(parts[0].toInt(), parts[1].toInt()) : QPoint();
}

// Includes the namespace, so the program's own classes can be told apart by their "gasdisp::"
// prefix.
QString classOf(const QObject& object) {
    return QString::fromLatin1(object.metaObject()->className());
}

// True for the inner viewport of a scroll area, such as a list's item area, which is where the
// clicks on the view's contents land.
bool isScrollViewport(const QWidget& widget) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
    return area != nullptr && area->viewport() == &widget;
}

// Spin boxes always count as editable, whatever their read-only setting.
bool isEditableText(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return !edit->isReadOnly();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        return combo->isEditable();
    }
    if (const auto* text = qobject_cast<const QTextEdit*>(widget)) {
        return !text->isReadOnly();
    }
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) {
        return !plain->isReadOnly();
    }
    return qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

// A control that ends the program or leaves the screen for good: still pressed now and then,
// but rarely, so that the monkey gets deep into the program between two starts.
bool ends(const QString& caption) {
    // Matches the words anywhere in the text and in any case, so "Exit" and "&Quit" both match.
    static const QRegularExpression words(QStringLiteral("EXIT|QUIT"),
                                          QRegularExpression::CaseInsensitiveOption);
    return words.match(caption).hasMatch();
}

// Gives a relative chance of being clicked, and 0 leaves the widget out. For example, a window
// with one button (10), one label (1) and one combo box (6) has a total of 17, so the button is
// clicked 10 times in 17.
int clickWeight(const QWidget& widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        // Text, object name and tool tip are joined with spaces, so any one of them can mark a
        // button as ending the program.
        return ends(button->text() + QLatin1Char(' ') + button->objectName() + QLatin1Char(' ') +
                    button->toolTip())
                   ? 1
                   : 10;
    }
    if (qobject_cast<const QLineEdit*>(&widget) != nullptr) {
        // The field of a combo box or spin box is clicked through its owner.
        const QWidget* owner = widget.parentWidget();
        return qobject_cast<const QComboBox*>(owner) != nullptr ||
                       qobject_cast<const QAbstractSpinBox*>(owner) != nullptr
                   ? 0
                   : 6;
    }
    if (qobject_cast<const QScrollBar*>(&widget) != nullptr) {
        return 2;
    }
    if (qobject_cast<const QComboBox*>(&widget) != nullptr ||
        qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr ||
        qobject_cast<const QTabBar*>(&widget) != nullptr ||
        qobject_cast<const QAbstractSlider*>(&widget) != nullptr) {
        return 6;
    }
    if (isScrollViewport(widget)) {
        return 4;
    }
    if (qobject_cast<const QLabel*>(&widget) != nullptr) {
        return 1;
    }
    // The program's own controls (pictures, the depressurisation bar, the results surface).
    return classOf(widget).startsWith(QLatin1String("gasdisp::")) ? 2 : 0;
}

QMenuBar* menuBarOf(QWidget& window) {
    // A main window's menu bar comes from menuWidget. Other windows use a menu bar that is a
    // direct child.
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        return qobject_cast<QMenuBar*>(main->menuWidget());
    }
    return window.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

// The controls of the window the user can see and use, each with its weight.
struct Candidates {
    // Parallel to weights: entry i has weight weights[i], and total is their sum.
    std::vector<QWidget*> widgets;
    std::vector<int> weights;
    int total = 0;
};

// Only widgets that belong to this very window count, which leaves out those inside child windows.
// They must also be visible, enabled and have a non-empty area. The order is that of findChildren.
Candidates controlsOf(QWidget& window, int (*weight)(const QWidget&)) {
    Candidates found;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || !widget->isVisible() || !widget->isEnabled() ||
            widget->rect().isEmpty()) {
            continue;
        }
        const int w = weight(*widget);
        if (w > 0) {
            found.widgets.push_back(widget);
            found.weights.push_back(w);
            found.total += w;
        }
    }
    return found;
}

QWidget* focusIn(QWidget& window) {
    QWidget* focus = QApplication::focusWidget();
    // Focus in another window does not count, so the result is null there.
    return focus != nullptr && focus->window() == &window ? focus : nullptr;
}

// Sends one key press and release, unless the control went away meanwhile.
void keyClick(const QPointer<QWidget>& target, Qt::Key key, Qt::KeyboardModifiers modifiers,
              const QString& text = QString()) {
    // The press may close or delete the control, so it is checked again before the release.
    if (target.isNull()) {
        return;
    }
    // With text, sendKeyEvent carries the character explicitly, so it is typed even when the key
    // code is Key_unknown.
    if (text.isEmpty()) {
        QTest::keyPress(target.data(), key, modifiers);
    } else {
        QTest::sendKeyEvent(QTest::Press, target.data(), key, text, modifiers);
    }
    if (target.isNull()) {
        return;
    }
    if (text.isEmpty()) {
        QTest::keyRelease(target.data(), key, modifiers);
    } else {
        QTest::sendKeyEvent(QTest::Release, target.data(), key, text, modifiers);
    }
}

Qt::Key keyOfCharacter(QChar c) {
    // Characters outside Latin-1 convert to 0 and end up as Key_unknown.
    const char latin = c.toLatin1();
    // Qt's letter keys have the upper-case codes, so 'q' and 'Q' both give Key_A + 16, which is
    // Key_Q.
    if (latin >= 'a' && latin <= 'z') {
        return static_cast<Qt::Key>(Qt::Key_A + (latin - 'a'));
    }
    if (latin >= 'A' && latin <= 'Z') {
        return static_cast<Qt::Key>(Qt::Key_A + (latin - 'A'));
    }
    if (latin >= ' ' && latin < 'a') {
        return static_cast<Qt::Key>(latin); // Qt's key codes of these are their ASCII codes
    }
    return Qt::Key_unknown;
}

// One press and release per character. The loop does not stop when the control disappears, because
// keyClick then does nothing.
void typeText(QWidget& control, const QString& text) {
    const QPointer<QWidget> target(&control);
    for (const QChar c : text) {
        keyClick(target, keyOfCharacter(c), Qt::NoModifier, QString(c));
    }
}

} // namespace

// The number comes first, followed by kind, window, target and argument. For example,
// "3\tkey\tMAIN\t-\tTab".
QString Action::line(long number) const {
    return QStringList{QString::number(number), kind, window, target, argument}.join(kTab);
}

std::optional<Action> Action::fromLine(const QString& line) {
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
        return std::nullopt;
    }
    const QStringList parts = line.split(kTab);
    if (parts.size() != 5) {
        return std::nullopt;
    }
    // The number in parts[0] is dropped, because record numbers actions afresh.
    return Action{parts[1], parts[2], parts[3], parts[4]};
}

// Windows without an object name share their class name, so windowNamed picks the first one in the
// sorted order.
QString windowName(const QWidget& window) {
    return window.objectName().isEmpty() ? classOf(window) : window.objectName();
}

// Walks from the control up to the window. Each step uses the object's name if that name is
// non-empty and unique among its siblings. Otherwise it uses Class#index, where index counts the
// earlier siblings of the same class. For example, the second unnamed QPushButton under a named
// frame gives "frame/QPushButton#1". The window itself gives "-".
QString pathOf(const QWidget& window, const QWidget& control) {
    QStringList segments;
    for (const QObject* object = &control; object != nullptr && object != &window;
         object = object->parent()) {
        const QObject* parent = object->parent();
        if (parent == nullptr) {
            // An object without a parent ends the walk, which leaves the path relative to the top
            // of that chain.
            break;
        }
        const QString name = object->objectName();
        const QObjectList& siblings = parent->children();
        const auto sameName = std::count_if(siblings.begin(), siblings.end(),
                                            [&](QObject* s) { return s->objectName() == name; });
        if (!name.isEmpty() && sameName == 1) {
            segments.prepend(name);
            continue;
        }
        int index = 0;
        for (const QObject* sibling : siblings) {
            if (sibling == object) {
                break;
            }
            if (classOf(*sibling) == classOf(*object)) {
                ++index;
            }
        }
        segments.prepend(classOf(*object) + QLatin1Char('#') + QString::number(index));
    }
    return segments.isEmpty() ? QStringLiteral("-") : segments.join(QLatin1Char('/'));
}

// Reverses pathOf one step at a time from the window down. It returns null as soon as a step
// matches no child, or if the last object found is not a widget.
QWidget* controlAt(QWidget& window, const QString& path) {
    if (path == QLatin1String("-")) {
        return &window;
    }
    QObject* at = &window;
    for (const QString& segment : path.split(QLatin1Char('/'))) {
        QObject* next = nullptr;
        // The last '#' separates class and index, because class names contain "::" but no '#'.
        const qsizetype hash = segment.lastIndexOf(QLatin1Char('#'));
        if (hash < 0) {
            for (QObject* child : at->children()) {
                if (child->objectName() == segment) {
                    next = child;
                    break;
                }
            }
        } else {
            const QString className = segment.left(hash);
            int index = segment.mid(hash + 1).toInt();
            for (QObject* child : at->children()) {
                // index is counted down through children of the matching class, so "QPushButton#1"
                // stops at the second one.
                if (classOf(*child) == className && index-- == 0) {
                    next = child;
                    break;
                }
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        at = next;
    }
    return qobject_cast<QWidget*>(at);
}

// Popups, tooltips, the desktop and splash screens are left out, so that only windows a user works
// in are counted.
QList<QWidget*> visibleWindows() {
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if (widget->isVisible() && type != Qt::Popup && type != Qt::ToolTip &&
            type != Qt::Desktop && type != Qt::SplashScreen) {
            windows << widget;
        }
    }
    // topLevelWidgets() has no fixed order; the run must not depend on it.
    std::stable_sort(windows.begin(), windows.end(), [](QWidget* a, QWidget* b) {
        // Sorts by name and then by title. A stable sort keeps windows that tie on both in their
        // original order.
        return std::make_pair(windowName(*a), a->windowTitle()) <
               std::make_pair(windowName(*b), b->windowTitle());
    });
    return windows;
}

QWidget* windowNamed(const QString& name) {
    // "POPUP" stands for whatever popup is open, because popups are logged under that name.
    if (name == QLatin1String("POPUP")) {
        return QApplication::activePopupWidget();
    }
    QWidget* modal = QApplication::activeModalWidget();
    // A modal window of that name comes first, ahead of another visible window with the same name.
    if (modal != nullptr && windowName(*modal) == name) {
        return modal;
    }
    for (QWidget* window : visibleWindows()) {
        if (windowName(*window) == name) {
            return window;
        }
    }
    return nullptr;
}

QWidget* windowInFront() {
    // The priority is the same as in choose: popup, then visible modal window, then active window.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup;
    }
    if (QWidget* modal = QApplication::activeModalWidget();
        modal != nullptr && modal->isVisible()) {
        return modal;
    }
    QWidget* active = QApplication::activeWindow();
    return active != nullptr && active->isVisible() ? active : nullptr;
}

// random is owned by the Monkey and shared by reference, so every draw in either object advances
// the same sequence.
Chooser::Chooser(std::mt19937_64& random, FileChoices files)
    : random_(random), files_(std::move(files)) {}

namespace {

// What a user who knows the vessel example types into each of the source model's fields. The
// vessel's inputs depend on one another, so random texts alone seldom pass all their checks
// and the monkey would rarely see the depressurisation and its animation.
QString knownValue(const QString& field) {
    static const std::array<std::pair<const char*, const char*>, 7> values = {{{"Text1", "1.4"},
                                                                               {"Text2", "0.01"},
                                                                               {"Text3", "100"},
                                                                               {"Text4", "200"},
                                                                               {"Text6", "530"},
                                                                               {"TXTMW", "29"},
                                                                               {"Text8", "0.5"}}};
    for (const auto& [name, value] : values) {
        // Fields are matched by object name. For any other field the result is empty, which means
        // no known value.
        if (field == QLatin1String(name)) {
            return QString::fromLatin1(value);
        }
    }
    return {};
}

} // namespace

// Plain arithmetic on the generator's output, so a seed means the same run with any library.
int Chooser::below(int n) {
    // Returns 0 for n of 1 or less without drawing, so an empty or one-entry choice leaves the
    // sequence untouched. Otherwise it is the draw modulo n. For example, below(6) gives random_()
    // % 6.
    return n <= 1 ? 0 : static_cast<int>(random_() % static_cast<std::uint64_t>(n));
}

bool Chooser::percent(int p) {
    // True for p out of 100 outcomes. For example, percent(75) is true for 0 to 74.
    return below(100) < p;
}

QString Chooser::text() {
    static const std::array<const char*, 30> sensible = {
        "1000", "17", "2",   "5",   "100",  "500", "1",   "0.5",  "10",   "25",
        "300",  "3",  "20",  "50",  "4",    "0",   "1.5", "2000", "5000", "400",
        "273",  "30", "7.5", "250", "1500", "64",  "29",  "44",   "0.1",  "5050"};
    static const std::array<const char*, 12> words = {
        "ALL", "all", "A",   "B",
        "C",   "D",   "E",   "F",
        "A-B", "B-C", "C-D", "WANT TO FIND OUT....STABILITY CLASS FOR PREVAILING CONDITIONS!"};
    static const std::array<const char*, 10> exponents = {
        "1E+39", "1e-45", "1E308", "3.4E+38", "1e999", "-1E+39", "2E-38", "1E+300", "9E9", "1e"};
    static const std::array<const char*, 14> odd = {" ",   "  7  ", ".",     ",",    "-",
                                                    "+",   "1..2",  "1,2,3", "0x10", "1 000",
                                                    "--5", "5-",    "+7",    "1e+"};
    const auto digits = [this](int count) {
        QString s;
        for (int i = 0; i < count; ++i) {
            s += QChar(u'0' + below(10));
        }
        return s;
    };
    // Twenty equal cases. Cases 0 to 7 give a sensible number (40%), 12 and 13 a word (10%), 18
    // and 19 an empty text (10%), and each other case 5%.
    switch (below(20)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        return QString::fromLatin1(sensible[below(int(sensible.size()))]);
    case 8:
        return digits(1 + below(6));
    case 9:
        return digits(1 + below(4)) + QLatin1Char('.') + digits(1 + below(4));
    case 10:
        return digits(1 + below(4)) + QLatin1Char(',') + digits(1 + below(4));
    case 11:
        return QLatin1Char('-') + QString::fromLatin1(sensible[below(int(sensible.size()))]);
    case 12:
    case 13:
        return QString::fromLatin1(words[below(int(words.size()))]);
    case 14: {
        QString s;
        for (int i = 1 + below(8); i > 0; --i) {
            s += QChar(below(2) == 0 ? u'a' + below(26) : u'A' + below(26));
        }
        return s;
    }
    case 15: {
        // Gives between 20 and 399 digits. Half of them get a dot at a random position, which can
        // be the very first.
        QString s = digits(20 + below(380));
        if (percent(50)) {
            s.insert(below(int(s.size())), QLatin1Char('.'));
        }
        return s;
    }
    case 16:
        return QString::fromLatin1(exponents[below(int(exponents.size()))]);
    case 17:
        return QString::fromLatin1(odd[below(int(odd.size()))]);
    default:
        return QString();
    }
}

Action Chooser::choose() {
    // The priority is: an open popup, then a visible modal window (file dialogs handled apart),
    // then the active window, then bringing some window to the front. Only when there is no window
    // at all does it wait 20 ms.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return onPopup(*popup);
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal->isVisible()) {
        if (qobject_cast<QFileDialog*>(modal) != nullptr) {
            return onFileDialog(*modal);
        }
        return onWindow(*modal, true);
    }
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active->isVisible()) {
        return onWindow(*active, false);
    }
    // Nothing active: the user clicks on one of the windows.
    if (std::optional<Action> front = this->front(nullptr)) {
        return *front;
    }
    return Action{QStringLiteral("wait"), QStringLiteral("-"), QStringLiteral("-"),
                  QStringLiteral("20")};
}

Action Chooser::answer(const QStringList& buttons) {
    // With no buttons, or with chance 50 in 100, the box is shown and handled like a window.
    // Otherwise one caption is picked uniformly.
    if (buttons.isEmpty() || percent(50)) {
        return Action{QStringLiteral("show"), QStringLiteral("MESSAGEBOX")};
    }
    return Action{QStringLiteral("answer"), QStringLiteral("MESSAGEBOX"), QStringLiteral("-"),
                  buttons[below(int(buttons.size()))]};
}

Action Chooser::onPopup(QWidget& popup) {
    const QString name = QStringLiteral("POPUP");
    // For a menu, in 75 of 100 cases, it clicks the centre of a visible entry that is not a
    // separator. percent is drawn only when the popup is a menu.
    if (auto* menu = qobject_cast<QMenu*>(&popup); menu != nullptr && percent(75)) {
        QList<QAction*> entries;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->isVisible() &&
                !menu->actionGeometry(action).isEmpty()) {
                entries << action;
            }
        }
        if (!entries.isEmpty()) {
            QAction* entry = entries[below(int(entries.size()))];
            return Action{QStringLiteral("click"), name, QStringLiteral("-"),
                          pointText(menu->actionGeometry(entry).center())};
        }
    }
    if (auto* view = popup.findChild<QAbstractItemView*>();
        view != nullptr && view->model() && view->isVisible() && percent(75)) {
        // Counts only the top-level rows under the view's root, in column 0.
        const int rows = view->model()->rowCount(view->rootIndex());
        if (rows > 0) {
            const QModelIndex index = view->model()->index(below(rows), 0, view->rootIndex());
            // Cutting the cell to the viewport makes a row scrolled out of sight empty, so the
            // choice falls through to a key.
            const QRect cell = view->visualRect(index).intersected(view->viewport()->rect());
            if (!cell.isEmpty()) {
                return Action{QStringLiteral("click"), name, pathOf(popup, *view->viewport()),
                              pointText(cell.center())};
            }
        }
    }
    static const std::array<Qt::Key, 6> keys = {Qt::Key_Escape, Qt::Key_Down,  Qt::Key_Up,
                                                Qt::Key_Return, Qt::Key_Right, Qt::Key_Left};
    QWidget* focus = QApplication::focusWidget();
    // The key goes to the popup's focused control. Otherwise the target is "-", which controlAt
    // reads as the popup itself.
    const QString target =
        focus != nullptr && focus->window() == &popup ? pathOf(popup, *focus) : QStringLiteral("-");
    return Action{QStringLiteral("key"), name, target,
                  QKeySequence(keys[below(int(keys.size()))]).toString(QKeySequence::PortableText)};
}

Action Chooser::onFileDialog(QWidget& window) {
    auto& dialog = static_cast<QFileDialog&>(window);
    // Open dialogs get the case list and save dialogs the save targets.
    const QStringList& paths =
        dialog.acceptMode() == QFileDialog::AcceptOpen ? files_.toOpen : files_.toSave;
    QString chosen = QStringLiteral("cancel");
    // Picks a path with chance 70 in 100 and cancels otherwise.
    if (!paths.isEmpty() && percent(70)) {
        chosen = paths[below(int(paths.size()))];
    }
    return Action{QStringLiteral("file"), windowName(window), QStringLiteral("-"), chosen};
}

Action Chooser::onWindow(QWidget& window, bool modal) {
    // Each attempt rolls 0 to 999: click 0 to 329, type to 509, key to 689, mnemonic to 749, menu
    // bar to 859, front to 909, close 910 to 911, wait to 924, fill to 939 and click again 940 to
    // 999. A choice that finds nothing to act on rolls again, up to four times, and then falls
    // back to Tab.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int roll = below(1000);
        std::optional<Action> action;
        if (roll < 330) {
            action = click(window);
        } else if (roll < 510) {
            action = type(window);
        } else if (roll < 690) {
            action = key(window);
        } else if (roll < 750) {
            action = mnemonic(window);
        } else if (roll < 860) {
            action = clickMenuBar(window);
        } else if (roll < 910) {
            // In a modal window the other windows are blocked, so this gives nothing and the loop
            // rolls again.
            action = modal ? std::nullopt : front(&window);
        } else if (roll < 912) {
            // Rare: closing a working screen ends the program.
            action = Action{QStringLiteral("close"), windowName(window)};
        } else if (roll < 925) {
            static const std::array<int, 4> pauses = {10, 30, 100, 300};
            action = Action{QStringLiteral("wait"), QStringLiteral("-"), QStringLiteral("-"),
                            QString::number(pauses[below(int(pauses.size()))])};
        } else if (roll < 940) {
            action = fill(window);
        } else {
            action = click(window);
        }
        if (action) {
            return *action;
        }
    }
    return Action{QStringLiteral("key"), windowName(window), QStringLiteral("-"),
                  QStringLiteral("Tab")};
}

std::optional<Action> Chooser::click(QWidget& window) {
    const Candidates candidates = controlsOf(window, clickWeight);
    if (candidates.total == 0) {
        return std::nullopt;
    }
    // A weighted pick that walks the weights until the roll falls inside one. For example, with
    // weights 10, 1 and 6 (total 17) and a roll of 12, the roll becomes 2 at k=1 and 1 at k=2, and
    // 1 < 6 selects the third control.
    int roll = below(candidates.total);
    std::size_t k = 0;
    while (roll >= candidates.weights[k]) {
        roll -= candidates.weights[k++];
    }
    QWidget& control = *candidates.widgets[k];
    const QRect area = control.rect();
    QPoint at = area.center();
    // Buttons and fields are clicked at their centre. Viewports, labels, sliders and the program's
    // own widgets are clicked anywhere inside them, so positions inside the widget matter too.
    const bool anywhere = isScrollViewport(control) || qobject_cast<QLabel*>(&control) ||
                          qobject_cast<QAbstractSlider*>(&control) ||
                          classOf(control).startsWith(QLatin1String("gasdisp::"));
    if (anywhere) {
        at = QPoint(area.left() + below(area.width()), area.top() + below(area.height()));
    }
    const bool twice =
        (isScrollViewport(control) || qobject_cast<QLineEdit*>(&control)) && percent(8);
    return Action{twice ? QStringLiteral("dclick") : QStringLiteral("click"), windowName(window),
                  pathOf(window, control), pointText(at)};
}

std::optional<Action> Chooser::clickMenuBar(QWidget& window) {
    QMenuBar* bar = menuBarOf(window);
    if (bar == nullptr || !bar->isVisible()) {
        return std::nullopt;
    }
    QList<QAction*> entries;
    for (QAction* action : bar->actions()) {
        if (!action->isSeparator() && action->isVisible() &&
            !bar->actionGeometry(action).isEmpty()) {
            entries << action;
            // Each entry that does not match ends() appears four times in all, the others once.
            // For example, File, Help and Exit give nine entries, and Exit is picked 1 time in 9.
            if (!ends(action->text())) {
                entries << action << action << action; // three times as likely as EXIT
            }
        }
    }
    if (entries.isEmpty()) {
        return std::nullopt;
    }
    QAction* entry = entries[below(int(entries.size()))];
    return Action{QStringLiteral("click"), windowName(window), pathOf(window, *bar),
                  pointText(bar->actionGeometry(entry).center())};
}

std::optional<Action> Chooser::type(QWidget& window) {
    QWidget* focus = focusIn(window);
    // Without a focused editable field, the turn becomes a click on one of the window's fields
    // instead, and the typing comes in a later turn.
    if (focus == nullptr || !isEditableText(focus)) {
        // Into a field first: a click on one of the window's fields.
        const Candidates fields = controlsOf(window, [](const QWidget& w) {
            return isEditableText(&w) && clickWeight(w) > 0 ? 1 : 0;
        });
        if (fields.total == 0) {
            return std::nullopt;
        }
        // Every field has weight 1, so total equals the number of fields and can serve directly as
        // an index range.
        QWidget& field = *fields.widgets[std::size_t(below(fields.total))];
        return Action{QStringLiteral("click"), windowName(window), pathOf(window, field),
                      pointText(field.rect().center())};
    }
    const QString known = knownValue(focus->objectName());
    // A field with a known value gets that value with chance 35 in 100, and random text otherwise.
    const QString typed = !known.isEmpty() && percent(35) ? known : text();
    // An empty text or a field with a known value replaces the contents every time. In other cases
    // replacing has chance 75 in 100.
    const bool replace = typed.isEmpty() || !known.isEmpty() || percent(75);
    return Action{QStringLiteral("type"), windowName(window), pathOf(window, *focus),
                  (replace ? QStringLiteral("replace:") : QStringLiteral("append:")) + typed};
}

std::optional<Action> Chooser::fill(QWidget& window) {
    QStringList pairs;
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        const QString known = knownValue(field->objectName());
        // Only fields with a known value that can be typed into are filled.
        if (!known.isEmpty() && field->isVisible() && field->isEnabled() && !field->isReadOnly()) {
            pairs << field->objectName() + QLatin1Char('=') + known;
        }
    }
    // At least two fields are needed, so the window has to look like the source model's form.
    if (pairs.size() < 2) {
        return std::nullopt;
    }
    // Sorting makes the argument independent of findChildren's order. An example argument is
    // "Text1=1.4;Text2=0.01;>CMDGRAPH".
    pairs.sort();
    // Mostly the user goes on at once, before wandering off: to the results, or to the
    // depressurisation's graph and its animation.
    const QString next = percent(50) ? QStringLiteral("CMDGRAPH") : QStringLiteral("CMDRESULTS");
    auto* button = window.findChild<QAbstractButton*>(next);
    // Only a visible, enabled button can be appended, with chance 70 in 100. The draw happens only
    // when such a button exists.
    if (button != nullptr && button->isVisible() && button->isEnabled() && percent(70)) {
        pairs << QLatin1Char('>') + next;
    }
    return Action{QStringLiteral("fill"), windowName(window), QStringLiteral("-"),
                  pairs.join(QLatin1Char(';'))};
}

std::optional<Action> Chooser::key(QWidget& window) {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int weight;
    };
    static const std::array<Key, 11> keys = {{{Qt::Key_Tab, Qt::NoModifier, 25},
                                              {Qt::Key_Backtab, Qt::ShiftModifier, 10},
                                              {Qt::Key_Return, Qt::NoModifier, 14},
                                              {Qt::Key_Enter, Qt::KeypadModifier, 3},
                                              {Qt::Key_Escape, Qt::NoModifier, 8},
                                              {Qt::Key_Space, Qt::NoModifier, 10},
                                              {Qt::Key_Up, Qt::NoModifier, 5},
                                              {Qt::Key_Down, Qt::NoModifier, 5},
                                              {Qt::Key_Left, Qt::NoModifier, 4},
                                              {Qt::Key_Right, Qt::NoModifier, 4},
                                              {Qt::Key_Delete, Qt::NoModifier, 2}}};
    // The weights add up to 90, so Tab is chosen 25 times in 90 and Delete 2 times in 90.
    int total = 0;
    for (const Key& k : keys) {
        total += k.weight;
    }
    int roll = below(total);
    std::size_t k = 0;
    while (roll >= keys[k].weight) {
        roll -= keys[k++].weight;
    }
    QWidget* focus = focusIn(window);
    return Action{QStringLiteral("key"), windowName(window),
                  focus != nullptr ? pathOf(window, *focus) : QStringLiteral("-"),
                  QKeySequence(QKeyCombination(keys[k].modifiers, keys[k].key))
                      .toString(QKeySequence::PortableText)};
}

std::optional<Action> Chooser::mnemonic(QWidget& window) {
    QStringList captions;
    // Collects captions from visible buttons, labels, group boxes and menu bar entries of this
    // window only.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || !widget->isVisible()) {
            continue;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            captions << button->text();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            captions << label->text();
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            captions << box->title();
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (QAction* action : bar->actions()) {
                captions << action->text();
            }
        }
    }
    QList<QChar> letters;
    static const QRegularExpression marked(QStringLiteral("&([A-Za-z0-9])"));
    for (const QString& caption : captions) {
        for (const QRegularExpressionMatch& m : marked.globalMatch(caption)) {
            // Letters are upper-cased and kept once each. Sorting them afterwards fixes the order,
            // so the index drawn means the same letter in every run.
            const QChar letter = m.captured(1).at(0).toUpper();
            if (!letters.contains(letter)) {
                letters << letter;
            }
        }
    }
    std::sort(letters.begin(), letters.end());
    // With chance 85 in 100 one of the marked letters is pressed, and otherwise any letter from A
    // to Z. percent is drawn only when marked letters exist.
    const QChar letter = !letters.isEmpty() && percent(85) ? letters[below(int(letters.size()))]
                                                           : QChar(u'A' + below(26));
    QWidget* focus = focusIn(window);
    return Action{QStringLiteral("key"), windowName(window),
                  focus != nullptr ? pathOf(window, *focus) : QStringLiteral("-"),
                  QKeySequence(QKeyCombination(Qt::AltModifier, keyOfCharacter(letter)))
                      .toString(QKeySequence::PortableText)};
}

std::optional<Action> Chooser::front(const QWidget* current) {
    QList<QWidget*> windows = visibleWindows();
    // The window the user is in is left out, so a different one comes to the front. With null
    // nothing is removed.
    windows.removeAll(const_cast<QWidget*>(current));
    if (windows.isEmpty()) {
        return std::nullopt;
    }
    return Action{QStringLiteral("front"), windowName(*windows[below(int(windows.size()))])};
}

QString perform(const Action& action, const QString& work) {
    const QString& kind = action.kind;
    if (kind == QLatin1String("wait") || kind == QLatin1String("start") ||
        kind == QLatin1String("answer") || kind == QLatin1String("show")) {
        // These kinds act elsewhere: waits through the timer, starts in beginLife and box answers
        // in answer(). An empty result means done.
        return {};
    }
    QWidget* window = windowNamed(action.window);
    if (window == nullptr) {
        return QStringLiteral("no window %1 is shown").arg(action.window);
    }
    if (kind == QLatin1String("fill")) {
        // Typing can close or delete the form, so it and each field are held through QPointer.
        const QPointer<QWidget> form(window);
        for (const QString& pair : action.argument.split(QLatin1Char(';'))) {
            // An entry starting with '>' names a button to click once the fields before it are
            // filled.
            if (pair.startsWith(QLatin1Char('>'))) {
                QPointer<QWidget> button =
                    form.isNull() ? nullptr : form->findChild<QAbstractButton*>(pair.mid(1));
                if (!button.isNull() && button->isVisible()) {
                    QTest::mouseClick(button.data(), Qt::LeftButton, Qt::NoModifier,
                                      button->rect().center());
                }
                continue;
            }
            const qsizetype equals = pair.indexOf(QLatin1Char('='));
            QPointer<QWidget> field =
                form.isNull() ? nullptr : form->findChild<QLineEdit*>(pair.left(equals));
            if (field.isNull() || !field->isVisible()) {
                continue;
            }
            // Ctrl+A selects the current contents, so the typed value replaces them.
            keyClick(field, Qt::Key_A, Qt::ControlModifier);
            if (!field.isNull()) {
                typeText(*field, pair.mid(equals + 1));
            }
        }
        return {};
    }
    const QPointer<QWidget> target = controlAt(*window, action.target);
    if (target.isNull()) {
        return QStringLiteral("%1 has no control %2").arg(action.window, action.target);
    }
    if (!target->isVisible()) {
        return QStringLiteral("%1/%2 is not visible").arg(action.window, action.target);
    }
    // The release is sent only if the press left the control alive and visible.
    if (kind == QLatin1String("click")) {
        const QPoint at = pointOf(action.argument);
        QTest::mousePress(target.data(), Qt::LeftButton, Qt::NoModifier, at);
        if (!target.isNull() && target->isVisible()) {
            QTest::mouseRelease(target.data(), Qt::LeftButton, Qt::NoModifier, at);
        }
    } else if (kind == QLatin1String("dclick")) {
        QTest::mouseDClick(target.data(), Qt::LeftButton, Qt::NoModifier, pointOf(action.argument));
    } else if (kind == QLatin1String("type")) {
        // The mode runs up to the first colon, so "append:1:2" appends "1:2".
        const qsizetype colon = action.argument.indexOf(QLatin1Char(':'));
        const QString mode = action.argument.left(colon);
        const QString text = action.argument.mid(colon + 1);
        if (mode == QLatin1String("replace")) {
            keyClick(target, Qt::Key_A, Qt::ControlModifier);
            // Typing nothing leaves the selected text in place, so Delete clears it.
            if (text.isEmpty()) {
                keyClick(target, Qt::Key_Delete, Qt::NoModifier);
            }
        }
        if (!target.isNull()) {
            typeText(*target, text);
        }
    } else if (kind == QLatin1String("key")) {
        const QKeySequence keys =
            QKeySequence::fromString(action.argument, QKeySequence::PortableText);
        if (keys.isEmpty()) {
            return QStringLiteral("no key %1").arg(action.argument);
        }
        // Only the first key of the sequence is sent.
        keyClick(target, keys[0].key(), keys[0].keyboardModifiers());
    } else if (kind == QLatin1String("front")) {
        window->raise();
        window->activateWindow();
    } else if (kind == QLatin1String("close")) {
        // As the window's frame does: the close request comes from the window system.
        if (QWindow* handle = window->windowHandle()) {
            handle->close();
        } else {
            window->close();
        }
    } else if (kind == QLatin1String("file")) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        if (dialog == nullptr) {
            return QStringLiteral("%1 is not a file dialog").arg(action.window);
        }
        QString path = action.argument;
        // Paths logged under kWorkFolder are moved to this run's work folder. For example,
        // kWorkFolder + "/cases/a.json" becomes work + "/cases/a.json". Other paths are used as
        // they are.
        if (path.startsWith(kWorkFolder + QLatin1Char('/'))) {
            path = work + path.mid(kWorkFolder.size());
        }
        // The comparison is made on the logged argument. Escape cancels the dialog as a user
        // would.
        if (action.argument == QLatin1String("cancel")) {
            keyClick(dialog, Qt::Key_Escape, Qt::NoModifier);
        } else if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            // Typing the name and pressing Return lets the dialog run its own checks, such as on a
            // missing file or a folder.
            name->setText(path);
            keyClick(name, Qt::Key_Return, Qt::NoModifier);
        } else {
            // Without that field, the file is selected and the dialog accepted directly.
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        }
    } else {
        // The text names the kind, so a replayed log with an unknown kind is reported and not
        // silently skipped.
        return QStringLiteral("unknown action %1").arg(kind);
    }
    return {};
}

} // namespace gasdisp::monkey

#pragma once
// The user of the tests: a UserPort that remembers every call in order and answers the
// questions from a script.
//
//   RecordingPort port;
//   port.answers = {false, true};          // No to the first question, Yes to the second;
//                                          // later ones as their default button would be
//   ... run the core with `port` ...
//   EXPECT_EQ(port.calls, (std::vector<PortCall>{message("TEXT", "TITLE", Icon::Information),
//                                                emptied(Screen::Dispersion, "TXTWIND")}));
//   EXPECT_EQ(port.log(), (std::vector<std::string>{"message TITLE | TEXT (i)"}));
//   EXPECT_TRUE(port.messages().empty());

#include "case/user_port.h"

#include <deque>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace gasdisp::test_support {

// One call of the core on the port.
struct PortCall {
    enum class Kind { Message, Question, Empty, Focus, Window };
    Kind kind = Kind::Message;
    std::string text;  // message or question text; field or window name
    std::string title; // messages and questions
    Icon icon = Icon::None;
    Screen screen = Screen::LeakRate; // fields
    // Questions: which one, its default button and the answer given (Yes = true).
    Question question = Question::LowWindReasons;
    Button defaultButton = Button::Yes;
    bool answer = false;

    bool operator==(const PortCall&) const = default;
};

// Expected calls, to compare with RecordingPort::calls.
PortCall message(std::string text, std::string title, Icon icon);
PortCall emptied(Screen screen, std::string name);
PortCall focused(Screen screen, std::string name);
PortCall shownWindow(std::string formName);

// The call as one line of RecordingPort::log(); GoogleTest prints failures with it.
std::string lineOf(const PortCall& call);
std::ostream& operator<<(std::ostream& out, const PortCall& call);

class RecordingPort : public UserPort {
  public:
    // Every call so far, in order.
    std::vector<PortCall> calls;
    // The answers to the next questions, in order (Yes = true). A question asked when
    // none is left is answered as its default button would be.
    std::deque<bool> answers;

    void showMessage(const std::string& text, const std::string& title, Icon icon) override {
        calls.push_back(message(text, title, icon));
    }
    bool askYesNo(Question question, const std::string& text, const std::string& title, Icon icon,
                  Button defaultButton) override;
    void emptyField(FieldRef field) override {
        calls.push_back(emptied(field.screen, std::string(field.name)));
    }
    void focusField(FieldRef field) override {
        calls.push_back(focused(field.screen, std::string(field.name)));
    }
    void showWindow(std::string_view formName) override {
        calls.push_back(shownWindow(std::string(formName)));
    }

    // The messages only.
    std::vector<PortCall> messages() const;
    // How many questions were asked.
    int questions() const;
    // The calls one line each (see lineOf), all or those of one kind:
    //   "message TITLE | TEXT (i)"          icons: (i) (!) (x) (?), none for no icon
    //   "ask TITLE | TEXT (?) [No default] -> Yes"
    //   "empty NAME", "focus NAME", "window NAME"
    std::vector<std::string> log() const;
    std::vector<std::string> log(PortCall::Kind only) const;
};

// Says nothing and answers every question with No: for runs whose messages nobody reads
// (threat zones of a completed case, benchmarks), where recording would only cost.
class SilentPort : public UserPort {
  public:
    void showMessage(const std::string&, const std::string&, Icon) override {}
    bool askYesNo(Question, const std::string&, const std::string&, Icon, Button) override {
        return false;
    }
    void emptyField(FieldRef) override {}
    void focusField(FieldRef) override {}
    void showWindow(std::string_view) override {}
};

} // namespace gasdisp::test_support

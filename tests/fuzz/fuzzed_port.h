#pragma once
// A user whose answers to the questions come from the fuzzer's input. Every message it is
// shown must have a text and a title.
#include "case/user_port.h"
#include "fuzz_checks.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace gasdisp::fuzz {

class FuzzedPort : public UserPort {
  public:
    explicit FuzzedPort(FuzzedDataProvider& fdp) : fdp_(fdp) {}
    void showMessage(const std::string& text, const std::string& title, Icon) override {
        require(!text.empty() && !title.empty(), "a message has a text and a title");
    }
    bool askYesNo(Question, const std::string&, const std::string&, Icon, Button) override {
        return fdp_.ConsumeBool();
    }
    void emptyField(FieldRef) override {}
    void focusField(FieldRef) override {}
    void showWindow(std::string_view) override {}

  private:
    FuzzedDataProvider& fdp_;
};

} // namespace gasdisp::fuzz

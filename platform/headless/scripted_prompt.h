#pragma once

// A message box for tests: it answers from a script of expected boxes and
// records every box that was not in the script.
//
//   platform::ScriptedPrompt prompt;
//   prompt.expect("ｺﾝﾀｰ表示条件", "...", platform::Answer::Yes);
//   run_the_command(prompt);
//   EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
//
// A test framework can also be told at once through set_failure_handler,
// e.g. [](const std::string& m) { ADD_FAILURE() << m; }.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/prompt.h"

namespace platform {

class ScriptedPrompt : public Prompt {
 public:
  // One expected box. When `buttons` is set, the box must offer them.
  struct Expected {
    std::string caption;
    std::string text;
    Answer answer;
    std::optional<Buttons> buttons;
  };

  // One box that was shown.
  struct Shown {
    std::string caption;
    std::string text;
    Buttons buttons;
    Icon icon;
    Answer answer;
  };

  // Expected boxes are answered in the order they were added.
  void expect(std::string caption, std::string text, Answer answer,
              std::optional<Buttons> buttons = std::nullopt);

  // Answers the next expected box. A box that does not match it (or comes
  // when none is left) is recorded as a failure and answered with the
  // cautious button: Cancel, No, or Ok for a box with OK only.
  Answer ask(const std::string& text, const std::string& caption, Buttons buttons = Buttons::Ok,
             Icon icon = Icon::None) override;

  // Records every expected box still unused as a failure, drops them, and
  // returns true when no failure was recorded at all.
  bool expect_all_used();

  bool ok() const noexcept { return failures_.empty(); }
  const std::vector<std::string>& failures() const noexcept { return failures_; }
  // The failures, one a line, for a test's message.
  std::string report() const;
  const std::vector<Shown>& shown() const noexcept { return shown_; }
  std::size_t pending() const noexcept { return expected_.size(); }

  void set_failure_handler(std::function<void(const std::string&)> handler) {
    on_failure_ = std::move(handler);
  }

 private:
  void fail(std::string message);

  std::deque<Expected> expected_;
  std::vector<Shown> shown_;
  std::vector<std::string> failures_;
  std::function<void(const std::string&)> on_failure_;
};

// Readable names for messages.
const char* to_string(Answer answer);
const char* to_string(Buttons buttons);

}  // namespace platform

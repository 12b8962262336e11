/*
 * Checks message boxes against a script in strict order and supplies the scripted answers. Each
 * box is compared with the front expectation only; mismatches go through fail(), which stores the
 * message and tells the handler if one is set, and the box then gets a cautious answer. At the
 * end, expect_all_used() turns leftover expectations into failures too.
 */
#include "platform/headless/scripted_prompt.h"

namespace platform {
namespace {

// Picks the refusing button where there is one: Cancel before No, and Ok only when nothing else is
// offered.
Answer cautious_answer(Buttons buttons) {
  switch (buttons) {
    case Buttons::OkCancel: return Answer::Cancel;
    case Buttons::YesNoCancel: return Answer::Cancel;
    case Buttons::YesNo: return Answer::No;
    case Buttons::Ok: break;
  }
  return Answer::Ok;
}

bool offers(Buttons buttons, Answer answer) {
  switch (buttons) {
    case Buttons::Ok: return answer == Answer::Ok;
    case Buttons::OkCancel: return answer == Answer::Ok || answer == Answer::Cancel;
    case Buttons::YesNo: return answer == Answer::Yes || answer == Answer::No;
    case Buttons::YesNoCancel: return answer == Answer::Yes || answer == Answer::No || answer == Answer::Cancel;
  }
  return false;
}

std::string describe(const std::string& caption, const std::string& text) {
  return "[" + caption + "] \"" + text + "\"";
}

}  // namespace

const char* to_string(Answer answer) {
  switch (answer) {
    case Answer::Ok: return "Ok";
    case Answer::Cancel: return "Cancel";
    case Answer::Yes: return "Yes";
    case Answer::No: return "No";
  }
  return "?";
}

const char* to_string(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok: return "Ok";
    case Buttons::OkCancel: return "OkCancel";
    case Buttons::YesNo: return "YesNo";
    case Buttons::YesNoCancel: return "YesNoCancel";
  }
  return "?";
}

void ScriptedPrompt::expect(std::string caption, std::string text, Answer answer,
                            std::optional<Buttons> buttons) {
  expected_.push_back({std::move(caption), std::move(text), answer, buttons});
}

Answer ScriptedPrompt::ask(const std::string& text, const std::string& caption, Buttons buttons,
                           Icon icon) {
  // Stays the result on every failing path; only a full match replaces it.
  Answer answer = cautious_answer(buttons);
  if (expected_.empty()) {
    fail("unexpected message box " + describe(caption, text) + " (no box expected)");
  } else {
    const Expected& next = expected_.front();
    // The expectation stays in the queue, so an extra box does not use up the script: with A and B
    // expected, the boxes X, A, B give one failure.
    if (next.caption != caption || next.text != text) {
      fail("unexpected message box " + describe(caption, text) + ", expected " +
           describe(next.caption, next.text));
    } else if (next.buttons && *next.buttons != buttons) {
      fail("message box " + describe(caption, text) + " offers " + to_string(buttons) +
           ", expected " + to_string(*next.buttons));
      // Caption and text matched, so this expectation is spent despite the wrong buttons. The pop
      // must follow the message, since next refers to the front element.
      expected_.pop_front();
    } else if (!offers(buttons, next.answer)) {
      fail("message box " + describe(caption, text) + " offers " + to_string(buttons) +
           ", the script answers " + to_string(next.answer));
      expected_.pop_front();
    } else {
      answer = next.answer;
      expected_.pop_front();
    }
  }
  shown_.push_back({caption, text, buttons, icon, answer});
  return answer;
}

bool ScriptedPrompt::expect_all_used() {
  // Removing each leftover once it is reported keeps a second call from reporting it again.
  while (!expected_.empty()) {
    const Expected& next = expected_.front();
    fail("expected message box " + describe(next.caption, next.text) + " was never shown");
    expected_.pop_front();
  }
  return ok();
}

std::string ScriptedPrompt::report() const {
  std::string text;
  for (const auto& f : failures_) text += f + "\n";
  return text;
}

void ScriptedPrompt::fail(std::string message) {
  // Stored before the handler runs, so the failure is kept even if the handler throws.
  failures_.push_back(std::move(message));
  if (on_failure_) on_failure_(failures_.back());
}

}  // namespace platform

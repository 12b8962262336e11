#pragma once

// A progress host for tests: records every call and answers from a script.

#include <functional>
#include <string>
#include <vector>

#include "solvers/common/solver_api.h"

namespace solver::testing {

struct RecordingHost {
  // Script.
  int open_result = 1;
  int cancel_at_call = -1;        // set_bar call (0-based) that reports a click on Cancel
  int cancel_on_bar = -1;         // or: the first call that sets this bar to cancel_on_value
  int cancel_on_value = 0;
  std::vector<int> cancel_answers;  // answers of confirm_cancel in turn (1 yes, 0 no)
  std::function<void()> on_close;   // runs when the box closes

  // Record.
  std::string title, memory_kb, zones, bound_points;
  int opened = 0;
  int set_bar_calls = 0;
  std::vector<std::pair<int, int>> bars;  // (bar, percent) as set
  std::vector<std::string> questions;
  std::vector<std::string> closes;        // message of each close, "<none>" for NULL
  std::vector<std::string> errors;

  SolverProgressHost table() {
    SolverProgressHost t{};
    t.user = this;
    t.open = [](void* u, const char* title, const char* memory, const char* zones,
                const char* bounds, int32_t, int32_t) -> int32_t {
      auto* h = static_cast<RecordingHost*>(u);
      ++h->opened;
      h->title = title;
      h->memory_kb = memory;
      h->zones = zones;
      h->bound_points = bounds;
      return h->open_result;
    };
    t.set_bar = [](void* u, int32_t bar, int32_t percent) -> int32_t {
      auto* h = static_cast<RecordingHost*>(u);
      h->bars.emplace_back(bar, percent);
      if (bar == h->cancel_on_bar && percent == h->cancel_on_value) {
        h->cancel_on_bar = -1;
        return 1;
      }
      return h->set_bar_calls++ == h->cancel_at_call ? 1 : 0;
    };
    t.confirm_cancel = [](void* u, const char* question, const char*) -> int32_t {
      auto* h = static_cast<RecordingHost*>(u);
      h->questions.emplace_back(question);
      if (h->cancel_answers.empty()) return 0;
      const int answer = h->cancel_answers.front();
      h->cancel_answers.erase(h->cancel_answers.begin());
      return answer;
    };
    t.close = [](void* u, const char* message, const char*) {
      auto* h = static_cast<RecordingHost*>(u);
      h->closes.emplace_back(message ? message : "<none>");
      if (h->on_close) h->on_close();
    };
    t.show_error = [](void* u, const char* message, const char*) {
      static_cast<RecordingHost*>(u)->errors.emplace_back(message);
    };
    return t;
  }

  // Percent values set on one bar, in order.
  std::vector<int> values_of(int bar) const {
    std::vector<int> v;
    for (const auto& [b, p] : bars) {
      if (b == bar) v.push_back(p);
    }
    return v;
  }
};

}  // namespace solver::testing

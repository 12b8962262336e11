#pragma once

// "読取設定": the set-up of the digitiser sheet. The drawing's scale
// (field 1003, 1:N) and the world coordinates of its base point (1004,
// 1005) are typed; button 1078 reads the base point from the digitiser,
// button 1079 the left and then the right end of a horizontal reference
// line of the drawing, from which the sheet angle follows. The status
// field 1006 tells what the digitiser waits for. OK keeps the reference
// and angle read before when none was read anew, and refuses a scale of 0
// or below.

#include <functional>

#include "editing/digitiser/digitiser_link.h"
#include "model/geometry/point.h"
#include "model/plan/tablet.h"
#include "platform/dialog_model.h"

class CCom_Tab : public platform::DialogModel {
 public:
  enum : int {
    kIdScale = 1003,
    kIdX = 1004,
    kIdY = 1005,
    kIdStatus = 1006,
    kIdReadBase = 1078,
    kIdReadLine = 1079,
    kIdLabelScale = 1100,
    kIdGroup = 1101,
    kIdLabelX = 1102,
    kIdLabelY = 1103,
    kIdLabelLine = 1104,
    kIdLabelStatus = 1105,
  };
  // The step of a reading: idle, base point, left end, right end.
  enum class Input { Idle, Base, Left, Right };

  CCom_Tab(platform::Prompt& prompt, DigitiserServices services);

  // Shows the members; the status reads idle.
  void Open(const CTablet& sheet);
  // The set-up after OK.
  CTablet Result() const;

  Input input() const { return input_; }
  bool reading() const { return link_.running(); }

  // What the digitiser sends while a reading runs (on the user-interface
  // thread).
  void take(const DigitiserRecord& record);
  // The reading ended by itself: a lost device says so.
  void ended(DigitiserEnd why);

 protected:
  void on_focus_lost(int id) override;
  void on_click(int id) override;
  bool on_ok() override;

 private:
  bool take_fields();
  void start(Input input, const char* status);
  void idle();
  void show_status(const char* status);

  CTablet sheet_;
  CPointD left_;
  Input input_ = Input::Idle;
  DigitiserLink link_;
};

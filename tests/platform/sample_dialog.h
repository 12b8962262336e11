#pragma once

#include <cmath>

#include "platform/dialog_model.h"

// A small dialog for the tests: a pitch field (0.1 to 100, two decimals,
// rounded when left), a count field (1 to 10), a name, a switch that
// enables the count, and a list.
class SampleDialog : public platform::DialogModel {
 public:
  enum : int { kPitch = 1001, kCount = 1002, kName = 1003, kUseCount = 1004, kKind = 1005 };

  explicit SampleDialog(platform::Prompt& prompt) : DialogModel(prompt, "計算条件") {
    using platform::Field;
    add(Field::number(kPitch, "10.00", 0.1, 100.0, 2), {0, 0, 1});
    add(Field::number(kCount, "3", 1.0, 10.0, 0), {0, 1, 1}).enabled = false;
    add(Field::edit(kName, ""), {0, 2, 1});
    add(Field::check(kUseCount, "回数指定"), {0, 3, 1});
    add(Field::choice(kKind, platform::FieldKind::Combo, {"規則波", "不規則波"}, 0), {0, 4, 1});
    add(Field::button(platform::kIdOk, "OK"), {0, 5, 0});
    add(Field::button(platform::kIdCancel, "ｷｬﾝｾﾙ"), {0, 5, 1});
  }

  double pitch = 0.0;
  int oks = 0;

 protected:
  void on_focus_lost(int id) override {
    if (id != kPitch) return;
    if (const auto value = number(kPitch)) set_number(kPitch, std::round(*value * 100.0) / 100.0);
  }
  void on_click(int id) override {
    if (id == kUseCount) field(kCount).enabled = field(kUseCount).checked;
  }
  bool on_ok() override {
    pitch = *number(kPitch);
    ++oks;
    return true;
  }
};

#pragma once

// The water-area dialog "設定": the ground height (field 1003, metres,
// shown with 1 decimal) and the incidence order (field 1004, a whole number
// from 1 to 99) of the water-area blocks being confirmed or edited.

#include <functional>
#include <string>

#include "platform/dialog_model.h"

class Suisin : public platform::DialogModel {
 public:
  enum : int { kIdGroundHeight = 1003, kIdOrder = 1004, kIdLabelGroundHeight = 1101, kIdLabelOrder = 1102 };
  static constexpr int kOrderMin = 1;
  static constexpr int kOrderMax = 99;

  explicit Suisin(platform::Prompt& prompt);

  // Shows the members: the ground height with 1 decimal.
  void Open();

  double m_dGroundHeight = 0.0;
  int m_nOrder = 0;

 protected:
  void on_focus_lost(int id) override;
  bool on_ok() override;
};

// The name of a water-area block of ground height `height`: "%1.1lfm"
// (-3.46 gives "-3.5m"), bounded for any height.
std::string water_area_name(double height);

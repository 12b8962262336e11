#pragma once

// "線分選択": the line type given to the picked lines of the line-type
// tools, with the ten reflection coefficients of the settings record,
// which the user may change at the same time. Row k (1 to 10) stands for
// line type k - 1: radio 1012 + k - 1 chooses it, its coefficient field
// (0.0 to 1.0, 2 decimals) is one of kCoefficientIds and its picture
// shows how lines of the type look on the screen.

#include <array>
#include <functional>

#include "platform/dialog_model.h"

class CHansya : public platform::DialogModel {
 public:
  static constexpr int kRows = 10;
  static constexpr int kFirstRadio = 1012;
  static constexpr std::array<int, kRows> kCoefficientIds{1054, 1055, 1056, 1057, 1058,
                                                          1009, 1059, 1011, 1060, 1061};
  enum : int { kIdGroup = 1200, kIdHeadNumber = 1201, kIdHeadCoefficient = 1202, kIdHeadScreen = 1203 };
  // The screen picture of row k + 1: how lines of type k look.
  static constexpr int kFirstPicture = 1300;

  explicit CHansya(platform::Prompt& prompt);

  // Shows the members: the radio of m_nLineType (none for a type outside
  // 0 to 9) and the coefficients with 2 decimals.
  void Open();

  // The chosen row 0 to 9, -1 when no radio is set.
  int m_nLineType = -1;
  // The coefficient of line type k.
  std::array<double, kRows> m_dHn{};

 protected:
  void on_focus_lost(int id) override;
  bool on_ok() override;

 private:
  bool TakeCoefficients();
};

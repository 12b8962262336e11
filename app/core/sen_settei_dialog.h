#pragma once

// The line-type settings dialog "反射率設定": for each of the ten line
// types its reflection coefficient (0.00 to 1.00, two decimals) and the
// style its lines are drawn with in the plot, beside a picture of how its
// lines look on the screen. Row k stands for line type k - 1.

#include "platform/dialog_model.h"

class CSen_settei : public platform::DialogModel {
 public:
  static constexpr int kRows = 10;
  // The coefficient fields and the style combos of rows 1 to 10.
  static constexpr int kCoefficientIds[kRows] = {1054, 1055, 1056, 1057, 1058, 1009, 1059, 1011, 1060, 1061};
  static constexpr int kFirstStyleId = 1113;
  // The screen pictures of rows 1 to 10.
  static constexpr int kFirstPictureId = 149;

  explicit CSen_settei(platform::Prompt& prompt);

  // Initialisation: the coefficients with two decimals, every combo with
  // the eleven drawing styles and their pictures, each at its row's style.
  void Open();

  // Row k's coefficient and style are at index k - 1; a style of -1 leaves
  // its combo empty.
  double m_dHn[kRows] = {};
  int m_nStyle[kRows] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

 protected:
  void on_focus_lost(int id) override;
  bool on_ok() override;

 private:
  // The members from the fields, with the framework's checks; false, with
  // its message, at the first field that fails.
  bool TakeAllFields();
  int RowOfCoefficient(int id) const;
};

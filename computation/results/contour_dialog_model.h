#pragma once

// The contour conditions dialog "ｺﾝﾀｰ表示条件": display range, interval,
// colour range and the list of extra contour levels, with the computed range
// and the range of the contours on show for reference.

#include <string>
#include <vector>

#include "platform/dialog_model.h"

class CContrDlg : public platform::DialogModel {
 public:
  enum : int {
    kDispMin = 1003, kDispMax = 1004, kPitch = 1005, kLevel = 1006, kCalcMin = 1007, kCalcMax = 1008,
    kColourMin = 1009, kContourMin = 1010, kColourMax = 1012, kContourMax = 1021, kLevels = 1077,
    kRegister = 1078, kClearAll = 1079, kLabelLevel = 1080, kLabelDisp = 1081, kLabelPitch = 1082,
    kLabelCalc = 1083, kLabelContour = 1084, kLabelColour = 1085,
    // The colour bar picture under the colour range; its image is the
    // caller's (the ramp of the colour maps).
    kColourBar = 182
  };

  // `extra_levels` is the view's list of extra levels: read when the
  // dialog opens, replaced by the dialog's list on OK.
  CContrDlg(platform::Prompt& prompt, std::vector<double>& extra_levels);

  // Shows the members and the view's list (the dialog's initialisation).
  void Open();
  // A double click on entry `index` of the level list deletes it.
  void DoubleClickLevel(int index);

  double m_dDispMin = 0.0, m_dDispMax = 0.0;
  double m_dPitch = 0.0;
  double m_dLevel = 0.0;
  std::string m_strLabelLevel, m_strLabelDisp, m_strLabelPitch;
  double m_dCalcMin = 0.0, m_dCalcMax = 0.0;
  std::string m_strLabelCalc;
  double m_dColourMin = 0.0, m_dColourMax = 0.0;
  std::string m_strLabelColour, m_strLabelContour;
  double m_dContourMin = 0.0, m_dContourMax = 0.0;

 protected:
  void on_focus_lost(int id) override;
  void on_click(int id) override;
  void on_double_click(int id, int index) override;
  bool on_ok() override;

 private:
  std::vector<double>& m_ContExtra;
};

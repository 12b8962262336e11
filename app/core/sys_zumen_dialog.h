#pragma once

// The drawing conditions dialog "図面設定": title, paper and margins, scale,
// screen rotation, frame centre, text heights, the value drawn, the drawing
// switches, the averaging method and the two same-point tolerances. Two
// buttons store the values as the program's defaults or load them from the
// defaults; the caller's document is never touched.

#include <string>

#include "platform/dialog_model.h"

class CVorn_Inf;

class CSys_Zumen : public platform::DialogModel {
 public:
  enum : int {
    kPaperSize = 1007,
    kOrientation = 1008,
    kTitle = 1003,
    kScale = 1012,
    kMarginTop = 1004,
    kMarginBottom = 1005,
    kMarginRight = 1006,
    kMarginLeft = 1009,
    kMouseTolerance = 1013,
    kTabletTolerance = 1014,
    kRotation = 1020,
    kTextAverage = 1010,
    kTextContour = 1016,
    kTextDigital = 1017,
    kKindDiffraction = 1011,
    kKindWaveHeight = 1015,
    kAverageNone = 1018,
    kAverageMean = 1019,
    kAverageRms = 1021,
    kDrawTitle = 1072,
    kDrawFileName = 1073,
    kContour = 1074,
    kDigitalMap = 1075,
    kColorMap = 1076,
    kTerrainMap = 1077,
    kColourBlack = 1105,
    kColourWhite = 1106,
    kColourGroup = 1111,
    kDepthOff = 1107,
    kDepthOn = 1108,
    kDepthGroup = 1109,
    kDepthLabel = 1110,
    kTextDepth = 1022,
    kFrameX = 1023,
    kFrameY = 1024,
    kReflectance = 1078,
    kSetDefaults = 3,
    kLoadDefaults = 4,
  };

  // `defaults` is the program's default record (Vorn_Initial).
  CSys_Zumen(platform::Prompt& prompt, CVorn_Inf& defaults);

  // Initialisation: the fields from the members, their decimals and the
  // enabling by the colour-map and terrain-map checks.
  void Open();

  int m_nPaperSize = -1;
  int m_nOrientation = -1;
  std::string m_strTitle;  // UTF-8
  int m_nScale = 0;
  int m_nMarginTop = 0;
  int m_nMarginBottom = 0;
  int m_nMarginRight = 0;
  int m_nMarginLeft = 0;
  int m_nMouseTolerance = 0;
  int m_nTabletTolerance = 0;
  int m_nRotation = 0;
  double m_dTextAverage = 0.0;
  double m_dTextContour = 0.0;
  double m_dTextDigital = 0.0;
  int m_nResultKind = -1;
  int m_nAverageMethod = -1;
  int m_bTitle = 0;
  int m_bFileName = 0;
  int m_bContour = 0;
  int m_bDigitalMap = 0;
  int m_bColorMap = 0;
  int m_bTerrainMap = 0;
  int m_nContourColour = -1;
  int m_nDepthDisplay = -1;
  double m_dTextDepth = 0.0;
  double m_dFrameX = 0.0;
  double m_dFrameY = 0.0;
  int m_bReflectance = 0;

 protected:
  void on_focus_lost(int id) override;
  void on_click(int id) override;
  bool on_ok() override;

 private:
  // The members from the fields, with the framework's checks; false, with
  // its message, at the first field that fails.
  bool TakeAllFields();
  // The fields from the members as the framework shows them.
  void FillFields();
  void ShowTextHeights();
  void EnableColourChoice();
  void EnableDepthChoice();
  void OnSetini();
  void OnRetini();
  double* TextHeight(int id);

  CVorn_Inf& defaults_;
};

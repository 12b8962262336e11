#pragma once

// The small dialogs of the imports as plain models: the value member, the
// texts the dialog shows and the choice. The window system's dialog (or a
// test) shows them, sets the choice and reports OK or Cancel.

#include <functional>

// The file dialog of one import (open mode, read-only box hidden).
struct ImportFileDialog {
  const char* title;
  // Filter text and its pattern, e.g. "DXF ﾌｧｲﾙ (*.dxf)" and "*.dxf".
  const char* filterText;
  const char* filterPattern;
  const char* defaultExtension;
};

inline constexpr ImportFileDialog kDxfFileDialog{"DXFファイル読み込み", "DXF ﾌｧｲﾙ (*.dxf)", "*.dxf", "Dxf"};
inline constexpr ImportFileDialog kCsvFileDialog{"CSVファイル読み込み", "CSV ﾌｧｲﾙ (*.csv)", "*.csv", "Csv"};
inline constexpr ImportFileDialog kJknFileDialog{"旧ﾃﾞｰﾀﾌｧｲﾙｺﾝﾊﾞｰﾄ", "旧ﾃﾞｰﾀﾌｧｲﾙ (*.jkn)", "*.jkn", "Jkn"};

// A dialog of two radio buttons in one group.
struct RadioDialogTexts {
  int templateId;
  const char* title;
  const char* group;
  const char* firstChoice;
  const char* secondChoice;
  const char* noteLines[2];
  const char* okText;
  const char* cancelText;
};

// The unit dialog of the DXF import: 0 millimetres, 1 metres.
class CData_tani {
 public:
  static constexpr int kMillimetres = 0;
  static constexpr int kMetres = 1;
  static constexpr RadioDialogTexts kTexts{
      158, "読み込み座標単位", "座標単位", "ミリ", "メートル", {nullptr, nullptr}, "OK", "ｷｬﾝｾﾙ"};

  // -1 (no radio chosen) until preset.
  int m_nUnit = -1;

  bool HasChoice() const { return m_nUnit == kMillimetres || m_nUnit == kMetres; }
};

// The axis dialog of the CSV import: 0 mathematical axes (x, y), 1 survey
// axes (y first, then x).
class zahyou_jiku {
 public:
  static constexpr int kMathematical = 0;
  static constexpr int kSurvey = 1;
  static constexpr RadioDialogTexts kTexts{150,
                                           "座標軸設定",
                                           "読込み対象の座標系",
                                           "数学座標系",
                                           "測量座標系",
                                           {"※測量座標系の場合、X/Yを入れ替えて読込み。",
                                            "読み込み後は数学座標系として保存します。"},
                                           "OK",
                                           "ｷｬﾝｾﾙ"};

  int m_nAxes = -1;

  bool HasChoice() const { return m_nAxes == kMathematical || m_nAxes == kSurvey; }
};

// Runs a dialog modally: true for OK (the model then holds the choice),
// false for Cancel.
using UnitDialogRunner = std::function<bool(CData_tani&)>;
using AxisDialogRunner = std::function<bool(zahyou_jiku&)>;

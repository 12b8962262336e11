#pragma once

// The file dialogs and the two small choice dialogs of the imports. The
// choice dialogs are dialog models: the platform's renderer shows them, a
// test drives them.

#include <functional>

#include "platform/dialog_model.h"
#include "platform/file_dialogs.h"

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

// What the platform's file dialog is asked for one import.
platform::FileDialogRequest file_request(const ImportFileDialog& dialog);

// The texts of a dialog of two radio buttons in one group.
struct ChoiceDialogTexts {
  const char* title;
  const char* group;
  const char* first;
  const char* second;
  // Note lines under the group; null when absent.
  const char* notes[2];
};

// A dialog of two radio buttons (ids 1011 and 1012, choice 0 and 1) with
// OK and Cancel.
class ChoiceDialog : public platform::DialogModel {
 public:
  enum : int { kIdGroup = 1000, kIdFirst = 1011, kIdSecond = 1012, kIdNote1 = 1101, kIdNote2 = 1102 };

  ChoiceDialog(platform::Prompt& prompt, const ChoiceDialogTexts& texts);

 protected:
  // Checks the radio of `choice` (0 or 1; none for any other value).
  void ShowChoice(int choice);
  // The checked radio: 0, 1, or -1 when none is.
  int CheckedChoice() const;
};

// The unit dialog of the DXF import "読み込み座標単位": 0 millimetres, 1 metres.
class CData_tani : public ChoiceDialog {
 public:
  static constexpr int kMillimetres = 0;
  static constexpr int kMetres = 1;

  explicit CData_tani(platform::Prompt& prompt);

  // Sets m_nUnit and shows it.
  void Preset(int unit);
  bool HasChoice() const { return m_nUnit == kMillimetres || m_nUnit == kMetres; }

  // -1 from the constructor; the chosen radio after OK.
  int m_nUnit = -1;

 protected:
  bool on_ok() override;
};

// The axis dialog of the CSV import "座標軸設定": 0 mathematical axes (x,
// y), 1 survey axes (y first, then x).
class zahyou_jiku : public ChoiceDialog {
 public:
  static constexpr int kMathematical = 0;
  static constexpr int kSurvey = 1;

  explicit zahyou_jiku(platform::Prompt& prompt);

  void Preset(int axes);
  bool HasChoice() const { return m_nAxes == kMathematical || m_nAxes == kSurvey; }

  int m_nAxes = -1;

 protected:
  bool on_ok() override;
};

#pragma once

// The small input dialogs of the point tools, as dialog models: the point
// dialog (add by coordinates, or a point's new coordinates), the distance
// dialog of the move and the extension, and the angle and distance dialog.
// Number fields take finite numbers only; a field that holds anything else
// is refused with the framework's message when the fields are taken.

#include <functional>

#include "platform/dialog_model.h"

// "点追加" / "点座標編集": fields 1003 (X) and 1004 (Y), world metres.
class CTen_Tuika : public platform::DialogModel {
 public:
  enum : int { kIdX = 1003, kIdY = 1004, kIdLabelX = 1101, kIdLabelY = 1102 };
  // Edit mode (the coordinate edit tool): OK closes and hands the values
  // back. Add mode: button 1 "登録" registers the typed point through
  // `on_register` and the dialog stays open; button 2 "閉じる" closes it.
  enum class Use { Add, Edit };

  CTen_Tuika(platform::Prompt& prompt, Use use);

  // Shows the members with 3 decimals.
  void Open();
  Use use() const { return use_; }

  double m_dX = 0.0;
  double m_dY = 0.0;
  // Add mode: called with the rounded coordinates at each press of "登録".
  std::function<void(double x, double y)> on_register;

 protected:
  void on_focus_lost(int id) override;
  bool on_ok() override;

 private:
  bool TakeFields();
  Use use_;
};

// "測点移動" (the move) or "伸縮計算" (the extension): field 1003, metres.
class CTen_idou : public platform::DialogModel {
 public:
  enum : int { kIdDistance = 1003, kIdLabel = 1106 };
  enum class Use { Move, Stretch };

  CTen_idou(platform::Prompt& prompt, Use use);

  void Open();

  double m_dDistance = 0.0;

 protected:
  void on_focus_lost(int id) override;
  bool on_ok() override;
};

// "角度・距離指定": distance 1003 (m) and angle 1004 (degrees, clockwise
// from the direction of the picked line).
class CKaku_Idou : public platform::DialogModel {
 public:
  enum : int { kIdDistance = 1003, kIdAngle = 1004, kIdLabelDistance = 1101, kIdLabelAngle = 1102, kIdNote = 1103 };

  explicit CKaku_Idou(platform::Prompt& prompt);

  void Open();

  double m_dDistance = 0.0;
  double m_dAngle = 0.0;

 protected:
  void on_focus_lost(int id) override;
  bool on_ok() override;
};

// A run of the add-mode point dialog returns when it is closed.

#pragma once

#include <optional>

// The digital-map dialog "デジタルマップの表示間隔": the intervals at which
// values are printed and, when the base point is given by coordinates, the
// base point in world metres in the user's axis convention.

#include "model/geometry/point.h"
#include "platform/dialog_model.h"

class CDigitalMap;

// What the dialog checks the base point against and where it stores it.
struct DigitalMapBase {
  int input = 0;       // the view's base mode: 0 mouse, 1 coordinates
  int axis = 0;        // 0 mathematical (x, y), 1 survey (y, x)
  CPointD origin;      // computation-area origin, world
  double angle = 0.0;  // screen angle, degrees
  CPointD areaLower;   // the view's computation-area extent, computation frame
  CPointD areaUpper;
};

class CDGmapDlg : public platform::DialogModel {
 public:
  enum : int { kIntervalX = 1003, kIntervalY = 1004, kMeshPitch = 1005, kBaseX = 1006, kBaseY = 1007 };

  CDGmapDlg(platform::Prompt& prompt, const DigitalMapBase& base);

  // Shows the members; the base point fields are enabled in coordinate mode.
  void Open();

  double m_dIntervalX = 0.0;
  double m_dIntervalY = 0.0;
  double m_dMeshPitch = 0.0;
  double m_dBaseX = 0.0;
  double m_dBaseY = 0.0;
  // The base point OK took in coordinate mode (computation frame): the
  // command stores it in its commit.
  std::optional<CPointD> m_Base;

 protected:
  void on_focus_lost(int id) override;
  bool on_ok() override;

 private:
  bool IntervalsFit();
  bool StoreBase();

  DigitalMapBase base_;
};

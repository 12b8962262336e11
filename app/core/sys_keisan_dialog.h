#pragma once

// The computation conditions dialog "計算条件": the wave, the depth, the
// angles, the irregular-wave parameters, the mesh of the computation area
// and the boundary division ratios. It shows the recommended mesh pitch and
// the division length while the user types. The caller sets the value
// members, calls Open(), runs the dialog and reads the members after OK; the
// dialog never touches a document.

#include <string>

#include "platform/dialog_model.h"

class CSys_Keisan : public platform::DialogModel {
 public:
  enum : int {
    kRegular = 1011,
    kIrregular = 1012,
    kWaveHeight = 1004,
    kPeriod = 1005,
    kTideLevel = 1006,
    kGroundHeight = 1007,
    kIncidentAngle = 1008,
    kNorthAngle = 1009,
    kDirection16 = 1023,
    kDirDivisions = 1010,
    kSmax = 1013,
    kSpreadRight = 1014,
    kSpreadLeft = 1015,
    kFreqDivisions = 1016,
    kMeshPitch = 1019,
    kMeshCountX = 1020,
    kMeshCountY = 1021,
    kOriginX = 1022,
    kOriginY = 1024,
    kRecommendedPitch = 1003,
    kDivRatioRegular = 1017,
    kDivRatioIrregular = 1018,
    kDivisionLength = 1025,
    kGroundLabel = 1101,
    // The compass card (a picture drawn by code).
    kCompassPicture = 160,
  };

  explicit CSys_Keisan(platform::Prompt& prompt);

  // Initialisation: the fields from the members, the remembered mesh, the
  // derived values, the shown decimals and the enabling by wave type.
  void Open();

  double m_dLastPitch = 0.0;
  double m_dLastCountY = 0.0;
  double m_dLastCountX = 0.0;
  double m_dWaveHeight = 0.0;
  double m_dPeriod = 0.0;
  double m_dTideLevel = 0.0;
  double m_dGroundHeight = 0.0;
  double m_dIncidentAngle = 0.0;
  double m_dNorthAngle = 0.0;
  double m_dMeshPitch = 0.0;
  double m_dSpreadRight = 0.0;
  double m_dSpreadLeft = 0.0;
  double m_dFreqDivisions = 0.0;
  int m_nWaveType = -1;
  std::string m_strDirection16;  // UTF-8
  double m_dOriginX = 0.0;
  double m_dOriginY = 0.0;
  double m_dRecommendedPitch = 0.0;
  int m_nDirDivisions = 0;
  int m_nSmax = 0;
  int m_nDivRatioIrregular = 0;
  int m_nMeshCountX = 0;
  int m_nMeshCountY = 0;
  int m_nDivRatioRegular = 0;

 protected:
  void on_focus_lost(int id) override;
  // The division counts are taken as they are typed, so that a count out
  // of range is reported at once.
  void on_text_changed(int id) override;
  void on_click(int id) override;
  bool on_ok() override;
  bool on_close_box() override;

 private:
  // The members from the fields, with the checks of the framework: false,
  // with its message, at the first field that is no number (its member
  // stays) or a division count outside 0 to 30 (already stored).
  bool TakeAllFields();
  bool TakeField(int id, double& member);
  bool TakeField(int id, int& member);
  // The values last taken that a computation can use: a wave height, a
  // period and a mesh pitch above zero, node counts from 1 to the solvers'
  // limit of evaluation points (or -1 for both: no area yet) and division
  // ratios of at least 1 for the wave type in force; the angles take any
  // number. At the first other one, in the order of the fields: the range
  // message, the focus on that field, and false.
  bool CheckUsableValues();
  // The recommended pitch and the division length (cal_hl4).
  void cal_hl4();
  void RecountMesh();
  void EnableByWaveType();
  // Rounds the member of field `id` to `decimals` and shows it so.
  void RoundField(int id, double& member, int decimals);
  void ShowFields();
  double* DoubleMember(int id);
};

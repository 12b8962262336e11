/*
 * Runs the menu commands for the digital map and for averaging. The two fill commands set up the
 * view's hand-over data, ask for intervals and a base point, and open a commit only after the
 * dialog is accepted, so cancelling leaves the document unchanged. The toggle and delete commands
 * merely switch the tool mode, and only while the map is displayed. The averaging commands switch
 * the mode and, if no averaging method is set, choose method 1.
 */
#include "computation/results/digital_map_commands.h"

#include <algorithm>

#include "computation/results/digital_map_dialog_model.h"
#include "computation/results/digital_map_select.h"
#include "model/change/document_commit.h"
#include "model/change/vorn_windoc.h"
#include "model/numbers/rounding.h"
#include "platform/dialog_runner.h"

namespace {

bool has_mesh_values(const CVORN_WINDoc& doc) { return doc.m_DigitalMap.GetmsCount() > 0; }

void digital_map_display_on(CVorn_Inf& inf) {
  // Adds the map to what is displayed: 0 becomes 1 and 2 becomes 3, so contours already on show
  // stay on.
  if (inf.m_nDispFlag == 0 || inf.m_nDispFlag == 2) inf.m_nDispFlag += 1;
}

// The intervals the user gave go to the digital map.
void take_intervals(DocumentCommit& edit, const CDGmapDlg& dialog) {
  // The X interval belongs to Pitch_Y and the Y interval to Pitch_T; ask_intervals() reads them
  // back with the same pairing, so the two must change together.
  edit.digital_map().SetPitch_Y(dialog.m_dIntervalX);
  edit.digital_map().SetPitch_T(dialog.m_dIntervalY);
  if (dialog.m_Base) edit.digital_map().SetKijyunP(*dialog.m_Base);
}

bool digital_map_on(const CVORN_WINDoc& doc) { return doc.m_Inf.m_nDispFlag == 1 || doc.m_Inf.m_nDispFlag == 3; }

// The dialog with the stored intervals (the pitch while unset) and base
// point (world, in the user's axis order; 0, 0 while unset). Null when the
// user cancelled.
std::unique_ptr<CDGmapDlg> ask_intervals(const CVORN_WINDoc& doc, ResultToolRequests& view, platform::Prompt& prompt,
                                         platform::DialogRunner& dialogs) {
  const CDigitalMap& map = doc.m_DigitalMap;
  const double p = doc.m_CalArea.GetMeshPitch();
  const DigitalMapHandOver& hand_over = view.digital_map_hand_over();
  // Copies the hand-over data, so the callers must set the input kind, and the area where they use
  // one, before asking.
  DigitalMapBase base{hand_over.m_nDgmapInput,   doc.m_Inf.m_nAxis,         doc.m_CalArea.GetPoint(),
                      doc.m_Inf.m_dScreenAngle,  hand_over.m_DgmapAreaLower, hand_over.m_DgmapAreaUpper};
  auto dialog = std::make_unique<CDGmapDlg>(prompt, base);
  dialog->m_dMeshPitch = p;
  // A negative stored interval means unset and falls back to the mesh pitch.
  dialog->m_dIntervalX = map.GetPitch_Y() < 0.0 ? p : map.GetPitch_Y();
  dialog->m_dIntervalY = map.GetPitch_T() < 0.0 ? p : map.GetPitch_T();
  const CPointD stored = map.GetKijyunP();
  // Both coordinates above 99999999.9 mark a base point not set yet; the dialog then keeps its own
  // initial values.
  if (!(stored.x > 99999999.9 && stored.y > 99999999.9)) {
    const CPointD world = cal_frame_to_world(doc.m_CalArea, doc.m_Inf.m_dScreenAngle, stored.x, stored.y);
    const double x = ymarume(world.x, 3);
    const double y = ymarume(world.y, 3);
    // With axis setting 1 the user's X is the world y: a world point (12.3456, 7.8) shows as X 7.8
    // and Y 12.346.
    dialog->m_dBaseX = doc.m_Inf.m_nAxis == 1 ? y : x;
    dialog->m_dBaseY = doc.m_Inf.m_nAxis == 1 ? x : y;
  }
  dialog->Open();
  if (!dialogs.run(*dialog)) return nullptr;
  return dialog;
}

CommandOutcome averaging_mode(const DocumentDoor& door, ResultToolRequests& view, int mode) {
  view.enter_tool_mode(mode);
  // The tool mode is entered in either case; a method already chosen is kept and no commit is
  // made.
  if (door.document().m_Inf.m_nAveMethod != 0) return {};
  DocumentCommit edit(door);
  edit.drawn_on_origin();
  edit.settings().m_nAveMethod = 1;
  edit.apply();
  return CommandOutcome{true, false};
}

}  // namespace

CommandOutcome OnDgmapZenkinyum(const DocumentDoor& door, ResultToolRequests& view, int import_result,
                                platform::Prompt& prompt, platform::DialogRunner& dialogs) {
  const CVORN_WINDoc& doc = door.document();
  if (import_result == -2 || !has_mesh_values(doc)) return {};
  view.digital_map_hand_over().m_nDgmapInput = 0;
  const std::unique_ptr<CDGmapDlg> dialog = ask_intervals(doc, view, prompt, dialogs);
  if (!dialog) return {};
  DocumentCommit edit(door);
  edit.drawn_on_origin();
  take_intervals(edit, *dialog);
  // Only the intervals and any base point given are stored here; the view goes on in the base
  // point mode instead of filling the map at once, as OnDgmapZenkinyuz() does.
  view.enter_tool_mode(kModeDigitalMapBase);
  view.drop_picked_mesh();
  digital_map_display_on(edit.settings());
  edit.apply();
  return CommandOutcome{true, false};
}

CommandOutcome OnDgmapZenkinyuz(const DocumentDoor& door, ResultToolRequests& view, int import_result,
                                platform::Prompt& prompt, platform::DialogRunner& dialogs) {
  const CVORN_WINDoc& doc = door.document();
  if (import_result == -2 || !has_mesh_values(doc)) return {};
  DigitalMapHandOver& hand_over = view.digital_map_hand_over();
  hand_over.m_nDgmapInput = 1;
  const double p = doc.m_CalArea.GetMeshPitch();
  // The last mesh point lies count minus one pitches from the origin: 51 points at pitch 2 reach
  // 100. Taking min and max with 0 keeps lower below upper even if a product is negative.
  const double far_x = p * (doc.m_CalArea.GetMeshCountX() - 1);
  const double far_y = p * (doc.m_CalArea.GetMeshCountY() - 1);
  hand_over.m_DgmapAreaLower = CPointD(std::min(0.0, far_x), std::min(0.0, far_y));
  hand_over.m_DgmapAreaUpper = CPointD(std::max(0.0, far_x), std::max(0.0, far_y));
  const std::unique_ptr<CDGmapDlg> dialog = ask_intervals(doc, view, prompt, dialogs);
  if (!dialog) return {};
  DocumentCommit edit(door);
  edit.drawn_on_origin();
  take_intervals(edit, *dialog);
  // Called after take_intervals(), so the map already holds the new intervals and base point.
  SetDigitalMap(edit.digital_map(), doc.m_CalArea);
  digital_map_display_on(edit.settings());
  edit.apply();
  view.drop_picked_mesh();
  return CommandOutcome{true, false};
}

CommandOutcome OnDgmapKinyu(const DocumentDoor& door, ResultToolRequests& view) {
  const CVORN_WINDoc& doc = door.document();
  if (!has_mesh_values(doc) || !digital_map_on(doc)) return {};
  view.enter_tool_mode(kModeDigitalMapToggle);
  return CommandOutcome{false, true};
}

CommandOutcome OnDgmapSakujyo2(const DocumentDoor& door, ResultToolRequests& view) {
  const CVORN_WINDoc& doc = door.document();
  if (!has_mesh_values(doc) || !digital_map_on(doc)) return {};
  view.enter_tool_mode(kModeDigitalMapAreaDelete);
  view.drop_deletion_polygon();
  return {};
}

CommandOutcome OnHeikinSettei(const DocumentDoor& door, ResultToolRequests& view) {
  // Drops a half-entered polygon so that adding starts afresh; OnHeikinKaijyo() leaves it in
  // place.
  view.drop_averaging_polygon();
  return averaging_mode(door, view, kModeAverageAdd);
}

CommandOutcome OnHeikinKaijyo(const DocumentDoor& door, ResultToolRequests& view) {
  return averaging_mode(door, view, kModeAverageRemove);
}

/*
 * Turns clicks into block changes, choosing the action by the current tool mode. Recognising a
 * land block and releasing either kind take one click: the change is tried on a DocumentCommit,
 * then applied or refused. Water-area work takes several clicks, which gather candidates in
 * m_BlockWork without touching the document; the right button then asks for height and order and
 * commits. The picked block, the selected lines and the mode live in the shared tool state, so
 * they carry over from one event to the next.
 */
#include "editing/tools/block_tool.h"

#include "editing/edits/block_recognition.h"
#include "editing/edits/block_release.h"
#include "editing/tools/candidate_marks.h"
#include "editing/tools/click_world.h"
#include "model/change/document_commit.h"
#include "editing/machine/tool_marks.h"
#include "editing/edits/water_area_edits.h"
#include "model/geometry/gamen.h"
#include "editing/modes/tool_modes.h"
#include "editing/machine/tool_state.h"
#include "model/change/vorn_windoc.h"
#include "platform/prompt.h"

namespace {

constexpr char kRecognitionCaption[] = "ブロック認識";
constexpr char kIslandSeaSideText[] = "島堤ブロック中心点が海側になりました！";
constexpr char kWaterOutOfRangeText[] = "水域ブロック中心点が範囲を越えて指定されました！";
constexpr char kReleaseCaption[] = "ブロック解除";

}  // namespace

ToolAnswer BlockTool::left_down(const platform::ViewEvent& e) {
  const CPointD click = click_world(e);
  switch (host_.tools().m_nToolMode) {
    case kModeLandBlock: recognise_land(click); break;
    // No block is being edited here, so -1 goes along; the outline mode passes the picked block's
    // number instead.
    case kModeWaterCandidates: add_candidate(click, -1); break;
    case kModeLandRelease: release(click, false); break;
    case kModeWaterRelease: release(click, true); break;
    case kModeWaterEditPick: pick_water_block(click); break;
    case kModeWaterEditOutline: add_candidate(click, host_.tools().m_nPickBlk); break;
    default: return ToolAnswer::Default;
  }
  return ToolAnswer::Handled;
}

// The recognition works on the plan of an open commit, so each outcome has to end in apply or
// refuse. Only a terrain or island block is kept, and the sea-side message comes after the
// refusal.
void BlockTool::recognise_land(CPointD click) {
  using Outcome = LandBlockRecognised::Outcome;
  DocumentCommit edit(host_.door());
  const LandBlockRecognised made = recognise_land_block(edit.plan(), host_.tools().m_Adjacency, click);
  if (made.outcome == Outcome::Terrain || made.outcome == Outcome::Island) {
    edit.apply();
    return;
  }
  edit.refuse();
  if (made.outcome == Outcome::SeaSide)
    host_.prompt().tell(kIslandSeaSideText, kRecognitionCaption, platform::Icon::Warning);
}

void BlockTool::add_candidate(CPointD click, int edited) {
  ToolState& t = host_.tools();
  switch (add_water_candidate(host_.document(), t.m_Adjacency, t.m_BlockWork, click, edited)) {
    case WaterCandidate::OutOfRange:
      host_.prompt().tell(kWaterOutOfRangeText, kRecognitionCaption, platform::Icon::Warning);
      break;
    case WaterCandidate::Added:
      // While a block is edited its new outline is shown through the line selection, taken from
      // entry 0 of the work list, because paint draws candidates in mode 65 only.
      if (edited >= 0) select_lines_of(host_.tools().m_BlockWork.GetZokusei(0));
      host_.redraw();
      break;
    case WaterCandidate::TakenBack: host_.redraw(); break;
    case WaterCandidate::Refused:
    case WaterCandidate::ListFull: break;
  }
}

void BlockTool::release(CPointD click, bool water) {
  DocumentCommit edit(host_.door());
  const BlockReleased released = release_block(edit.plan(), click, water ? BlockKind::WaterArea : BlockKind::Land);
  if (released == BlockReleased::Released) {
    edit.apply();
    return;
  }
  edit.refuse();
  if (released == BlockReleased::UsedByWaterArea)
    host_.prompt().tell(kBlockUsedByWaterArea, kReleaseCaption, platform::Icon::Warning);
}

void BlockTool::select_lines_of(const CBlockZokusei& block) {
  ToolState& t = host_.tools();
  t.m_nSelSen.clear();
  for (int line : block.LineNumbers()) t.m_nSelSen.add(line);
}

void BlockTool::pick_water_block(CPointD click) {
  const int block = water_block_at(host_.document(), click);
  if (block < 0) return;
  ToolState& t = host_.tools();
  // The number is stored before the outline mode is entered, since the clicks and the right button
  // there read it.
  t.m_nPickBlk = block;
  select_lines_of(host_.document().m_Block.GetZokusei(block));
  host_.enter_mode(kModeWaterEditOutline, ModeEntry::Step);
  host_.redraw();
}

// The arguments go in as presets and are overwritten only on OK, so after a cancel the caller
// still has its own values.
bool BlockTool::ask_water_values(double& height, int& order) {
  Suisin dialog(host_.prompt());
  dialog.m_dGroundHeight = height;
  dialog.m_nOrder = order;
  dialog.Open();
  if (!dialogs_.run(dialog)) return false;
  height = dialog.m_dGroundHeight;
  order = dialog.m_nOrder;
  return true;
}

ToolAnswer BlockTool::right_down(const platform::ViewEvent&) {
  const int mode = host_.tools().m_nToolMode;
  if (mode == kModeWaterCandidates && host_.tools().m_BlockWork.GetCount() > 0) return confirm_candidates();
  if (mode == kModeWaterEditOutline && host_.tools().m_nPickBlk >= 0) {
    finish_water_edit();
    return ToolAnswer::Handled;
  }
  return ToolAnswer::Default;
}

ToolAnswer BlockTool::confirm_candidates() {
  ToolState& t = host_.tools();
  double height = t.m_dSuisinDep;
  int order = t.m_nSuisinNo;
  if (!ask_water_values(height, order)) {
    host_.tools().m_BlockWork.Clear();
    host_.enter_mode(kModeNone, ModeEntry::Step);
    host_.redraw();
    return ToolAnswer::Handled;
  }
  DocumentCommit edit(host_.door());
  // Candidates that cannot be confirmed end the call before apply, so the document and the
  // remembered presets stay as they were.
  if (!confirm_water_candidates(edit.plan(), host_.tools().m_BlockWork, height, order)) return ToolAnswer::Handled;
  edit.apply();
  // Stored only once the commit is applied; they preset the dialog for the next water area, so 5.0
  // and 2 come up again.
  t.m_dSuisinDep = height;
  t.m_nSuisinNo = order;
  return ToolAnswer::Handled;
}

void BlockTool::finish_water_edit() {
  ToolState& t = host_.tools();
  const CVORN_WINDoc& doc = host_.document();
  const CBlockZokusei picked = doc.m_Block.GetZokusei(t.m_nPickBlk);
  // An edit starts from the block's own values, not from the presets remembered for new water
  // areas.
  double height = picked.GetDep();
  int order = picked.GetNS_no();
  const bool ok = ask_water_values(height, order);
  // The pick follows its block while the dialog is up: -1 when another
  // window released it.
  const int block = t.m_nPickBlk;
  // The number is held in `block` by now, so pick and selection can be reset ahead of both exits,
  // which lead back to picking a block.
  t.m_nSelSen.clear();
  t.m_nPickBlk = -1;
  host_.enter_mode(kModeWaterEditPick, ModeEntry::Step);
  if (!ok || block < 0) {
    host_.tools().m_BlockWork.Clear();
    host_.redraw();
    return;
  }
  DocumentCommit edit(host_.door());
  apply_water_edit(edit.plan(), host_.tools().m_BlockWork, block, height, order);
  edit.apply();
}

void BlockTool::paint(platform::DrawContext& dc) {
  if (host_.tools().m_nToolMode != kModeWaterCandidates) return;
  draw_candidate_blocks(dc, host_.screen(), host_.document(), host_.tools().m_BlockWork);
}

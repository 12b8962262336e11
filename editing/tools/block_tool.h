#pragma once

// The block tools as one family of the tool machine: terrain and island
// blocks recognised from a line and its land side (mode 60), water-area
// candidates gathered by clicks and confirmed by the right button with
// the dialog "設定" (65), the release of terrain or island blocks (90) and
// of water-area blocks (91), and the water-area edit: pick the block (410),
// give a new outline and confirm its ground height and incidence order
// (411). The commands entering the modes are the mode table's.

#include "editing/edits/suisin_dialog.h"
#include "editing/machine/tool_family.h"
#include "platform/dialog_runner.h"
#include "model/geometry/point.h"

class BlockTool final : public ToolFamilyHandler {
 public:
  BlockTool(ToolHost& host, platform::DialogRunner& dialogs) : host_(host), dialogs_(dialogs) {}

  ToolFamily family() const override { return ToolFamily::Blocks; }
  ToolAnswer left_down(const platform::ViewEvent& e) override;
  ToolAnswer right_down(const platform::ViewEvent& e) override;
  // Mode 65: the candidates bold yellow.
  void paint(platform::DrawContext& dc) override;

 private:
  void recognise_land(CPointD click);
  void add_candidate(CPointD click, int edited);
  void release(CPointD click, bool water);
  void pick_water_block(CPointD click);
  ToolAnswer confirm_candidates();
  void finish_water_edit();
  // Runs the dialog preset with `height` and `order`; true for OK.
  bool ask_water_values(double& height, int& order);
  void select_lines_of(const class CBlockZokusei& block);

  ToolHost& host_;
  platform::DialogRunner& dialogs_;
};

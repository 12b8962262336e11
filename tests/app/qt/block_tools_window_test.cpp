// The line-flag and block tools on the real view widget with real mouse
// events: scale 3 pixels per metre, client point (300, 200) showing world
// (0, 0).
#include <QApplication>
#include <gtest/gtest.h>

#include "app/core/view.h"
#include "app/core/view_tool_families.h"
#include "app/qt/view_widget.h"
#include "editing/modes/command_ids.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/app/qt/tool_widget_mouse.h"
#include "tests/fixture_writes.h"
#include "tests/platform/qt/qt_test_app.h"
#include "editing/edits/suisin_dialog.h"
#include "platform/headless/scripted_dialogs.h"

namespace {

using platform::Answer;
using platform::Buttons;

// A bay: the coast from (-40, -40) up, across and down to (40, -40),
// lines 0 to 2, its mouth line 3 back to the start; a 20 m square island
// of lines 4 to 7 inside.
class BlockToolsWindow : public ::testing::Test {
 protected:
  // Members are built in declaration order, so by the time this body runs the widget and the mouse
  // helper already sit on the view. The document is still empty then; the two rings are added
  // afterwards.
  BlockToolsWindow() : doc_(&prompt_), view_(doc_, prompt_) {
    doc_.OnNewDocument();
    ring({{-40, -40}, {-40, 40}, {40, 40}, {40, -40}});
    ring({{-10, -20}, {10, -20}, {10, 0}, {-10, 0}});
    // Registered once for the whole fixture: when the water-area tool opens this dialog, the
    // driver types a ground height of -5.0 and order 1 and presses OK. The height comes back in
    // the last check on block depth.
    dialogs_.answer<Suisin>([](Suisin& d) {
      platform::DialogDriver driver(d);
      driver.type(Suisin::kIdGroundHeight, "-5.0");
      driver.type(Suisin::kIdOrder, "1");
      return driver.ok();
    });
    equip_tool_families(view_, kBlockFamilies, {.dialogs = dialogs_});
  }
  void TearDown() override { EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report(); }

  void ring(std::vector<CPointD> corners) {
    FixtureWrites writes(doc_);
    const int first = doc_.m_Sokuten.CountInUse();
    for (CPointD p : corners) doc_.m_Sokuten.AddSokuten(p.x, p.y, 0, 0, "");
    const int n = static_cast<int>(corners.size());
    for (int k = 0; k < n; ++k) {
      const CPointD a = corners[k], b = corners[(k + 1) % n];
      doc_.m_Line.Add_Line(a.x, a.y, b.x, b.y, 0, 0, 0, 0.0, 0.0, 0, first + k, first + (k + 1) % n);
    }
  }
  static QPointF client_of(double x, double y) { return ToolWidgetMouse::client_of(x, y); }
  void at(double x, double y) { mouse_.click(client_of(x, y)); }
  void right() { mouse_.click({10, 10}, Qt::RightButton); }
  // Pending events run first so that a repaint caused by the last click is in the picture before
  // the pixel is read.
  QColor shown(double x, double y) {
    QApplication::processEvents();
    return widget_.viewport()->grab().toImage().pixelColor(client_of(x, y).toPoint());
  }
  // ASSERT_TRUE in a helper returns from the helper alone; the calling test still goes on after a
  // failed dispatch.
  void command(int id) { ASSERT_TRUE(view_.commands().dispatch(id)); }

  // Declared first, so the application exists before the widget is built and the widget is
  // destroyed before the later-run destructors of the view, document and prompt it depends on.
  QApplication& app_ = qt_test_app();
  platform::ScriptedPrompt prompt_;
  platform::ScriptedDialogs dialogs_;
  CVORN_WINDoc doc_;
  CVORN_WINView view_;
  ViewWidget widget_{view_};
  ToolWidgetMouse mouse_{widget_, view_};
};

TEST_F(BlockToolsWindow, DepthChainShownYellowThenTheMouthBecomesAClosingLine) {
  command(ID_SEN_ZOKUSEI_REN);
  at(0, 41);
  ASSERT_EQ(view_.tool_state.m_BlockWork.GetCount(), 1);
  EXPECT_EQ(view_.tool_state.m_BlockWork.GetZokusei(0).GetCountL(), 4) << "the coast and the mouth, joined end to end";
  EXPECT_EQ(shown(-40, 10), QColor(255, 255, 0));
  // The message must be scripted before the right click that ends the selection and asks it.
  // Cancel drops the chain and its highlight.
  prompt_.expect("属性変更", "属性を水深線に変更します", Answer::Cancel, Buttons::OkCancel);
  right();
  EXPECT_EQ(view_.tool_state.m_BlockWork.GetCount(), 0);
  EXPECT_NE(shown(-40, 10), QColor(255, 255, 0));

  command(ID_BLOCK_TOJI_SET);
  at(0, -41);
  prompt_.expect("属性変更", "属性を水深ブロック閉じ線に変更します", Answer::Yes, Buttons::YesNo);
  right();
  EXPECT_EQ(doc_.m_Line.GetZokusei(3).GetFlag(), 3);
  EXPECT_EQ(doc_.m_Line.GetZokusei(3).GetLineShape(), 2);
}

TEST_F(BlockToolsWindow, LandIslandAndWaterAreaByClicks) {
  CLineZokusei mouth = doc_.m_Line.GetZokusei(3);
  mouth.SetFlag(3);
  mouth.SetLineShape(2);
  fixture_write(doc_, [&](CVORN_WINDoc& doc) { doc.m_Line.SetZokusei(3, mouth); });
  command(ID_TOOL_BLOCK_K);
  // The three clicks pick different areas: x = -43 is 3 m outside the coast at x = -40, (0, -18)
  // lies inside the island 2 m from its edge, and (30, -30) is in the bay but outside the island.
  at(-43, 0);
  at(0, -18);
  command(ID_TOOL_BLOCK_S);
  at(30, -30);
  EXPECT_EQ(shown(40, 0), QColor(255, 255, 0)) << "the candidate bold yellow";
  // The highlight is checked before this click because the click accepts the candidate and brings
  // up the depth dialog.
  right();
  ASSERT_EQ(doc_.m_Block.GetCount(), 3);
  EXPECT_EQ(doc_.m_Block.GetZokusei(0).GetFlag(), 1);
  EXPECT_EQ(doc_.m_Block.GetZokusei(1).GetFlag(), 2);
  EXPECT_EQ(doc_.m_Block.GetZokusei(2).GetFlag(), 3);
  EXPECT_DOUBLE_EQ(doc_.m_Block.GetZokusei(2).GetDep(), -5.0);
  EXPECT_EQ(view_.tool_state.m_nToolMode, 65);
}

}  // namespace

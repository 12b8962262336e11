#include <gtest/gtest.h>

#include <algorithm>

#include "app/core/view_result_layers.h"
#include "platform/pixel_image.h"
#include "platform/raster_context.h"
#include "tests/editing/tools/tool_view_fixture.h"
#include "tests/fixture_writes.h"

namespace {

constexpr const char* kLimitText = "入射方向数が最大(10)に達しています。";

class ResultMarkTool : public ToolView {
 protected:
  CPointD mark(int k) const { return doc_.m_Inf.m_ptIncident[k]; }
  int count() const { return doc_.m_Inf.m_nIncidentCount; }
  // Adds marks at world (10 k, 0) for k = 0 .. n-1 through mode 110.
  void add_marks(int n) {
    command(ID_NYUSYA_SETTEI);
    for (int k = 0; k < n; ++k) click(client_of(10.0 * k, 0.0));
  }
};

// The marks layer of the repaint bound as in the program.
class PaintedMarks : public ResultMarkTool {
 protected:
  PaintedMarks() { bind_view_result_layers(view_, prompt_); }
  // The view painted anew into a fresh screen, as a redraw does.
  void repaint() {
    window_.screen.clear();
    const platform::Point scroll = window_.scroll_position();
    window_.screen.set_viewport_origin({-scroll.x, -scroll.y});
    view_.OnDraw(window_.screen);
  }
  // Whether the XOR strokes on the screen now are those that a repaint
  // draws (the same strokes, as many of each): nothing left over, nothing
  // missing. Repaints to find out.
  bool screen_as_repainted() {
    const std::vector<platform::DrawCall> live = window_.screen.shown_xor();
    repaint();
    std::vector<platform::DrawCall> fresh = window_.screen.shown_xor();
    for (const platform::DrawCall& call : live) {
      const auto same = std::ranges::find_if(fresh, [&call](const platform::DrawCall& f) { return f.same_stroke(call); });
      if (same == fresh.end()) return false;
      fresh.erase(same);
    }
    return fresh.empty();
  }
};

// The frame (32784) and the north mark (32805) are magenta outside their
// modes and yellow in them: a click that moves one leaves on the screen
// what a repaint would draw, no stroke of either colour at the old place.
TEST_F(PaintedMarks, MovingTheFrameOrTheNorthMarkLeavesNothingAtTheOldPlace) {
  fixture_write(doc_, [](CVORN_WINDoc& doc) { doc.m_Inf.m_ptNorth = CPointD(0.0, 0.0); });
  for (const int id : {ID_WAKU_HAITI, ID_JIHOKU_SETTEI}) {
    repaint();
    const int redraws = window_.redraws;
    command(id);
    if (window_.redraws > redraws) repaint();
    ASSERT_GT(xor_strokes(), 0u) << id << ": the marks are on the screen";
    click(client_of(10.0, -10.0));
    EXPECT_TRUE(screen_as_repainted()) << id;
    right();
  }
}

// The view's window with a screen of pixels, as the program's back buffer:
// XOR strokes toggle pixels, copy-mode drawing replaces them.
class PixelWindow final : public platform::ViewWindow {
 public:
  PixelWindow() { image.resize(800, 600); }
  platform::Point scroll_position() const override { return scroll_; }
  void scroll_to(int x, int y) override { scroll_ = {x, y}; }
  void redraw() override { ++redraws; }
  void draw_on_client(const std::function<void(platform::DrawContext&)>& draw) override {
    platform::RasterContext dc(image);
    dc.set_viewport_origin({-scroll_.x, -scroll_.y});
    draw(dc);
  }

  platform::PixelImage image;
  int redraws = 0;

 private:
  platform::Point scroll_{};
};

// Vertical contour lines at x = -40, -30 .. 40 m (the area's origin at the
// world origin) under a frame of 100 x 60 mm at 1:500, centred on it.
class PixelMarks : public ResultMarkTool {
 protected:
  PixelMarks() {
    bind_view_result_layers(view_, prompt_);
    screen_.scroll_to(window_.scroll_position().x, window_.scroll_position().y);
    view_.set_window(&screen_);
    FixtureWrites writes(doc_);
    CVorn_Inf& inf = doc_.m_Inf;
    inf.m_nScale = 500;
    inf.m_nFrameWidth = 100;
    inf.m_nFrameHeight = 60;
    inf.m_dFrameCenterX = inf.m_dFrameCenterY = 0.0;
    inf.m_nDispFlag = 2;
    doc_.m_CalArea.SetPoint(0.0, 0.0);
    CContGroup& contours = doc_.m_ContGroup[0];
    constexpr int kLines = 9;
    contours.SetmyIncCnt(kLines);
    contours.ExtMemPolyLine();
    contours.SetmyCount(kLines);
    for (int i = 0; i < kLines; ++i) {
      contours.PSetCount(i, 2);
      contours.PNewMemPoint(i);
      contours.PSetZ(i, 0.1 * i);
      for (int j = 0; j < 2; ++j) {
        CContPoint vertex;
        vertex.m_pt = CPointD(10.0 * (i - 4), j == 0 ? -60.0 : 60.0);
        contours.PSetContPoint(i, j, vertex);
      }
    }
  }
  void repaint() {
    screen_.draw_on_client([this](platform::DrawContext& dc) {
      view_.OnEraseBkgnd(dc);
      view_.OnDraw(dc);
    });
  }

  PixelWindow screen_;
};

// The contour lines are drawn in copy mode where the frame outline crosses
// them: a click that moves the frame leaves on the screen the pixels a
// repaint draws, at the old place and at the new one.
TEST_F(PixelMarks, MovingTheFrameOverContourLinesLeavesThePixelsOfARepaint) {
  repaint();
  const int entered = screen_.redraws;
  command(ID_WAKU_HAITI);
  if (screen_.redraws > entered) repaint();
  const int redraws = screen_.redraws;
  click(client_of(10.0, -10.0));
  ASSERT_EQ(screen_.redraws, redraws) << "the move draws on the screen as it is, without a repaint";
  const std::vector<std::uint32_t> moved = screen_.image.pixels;
  repaint();
  std::size_t differing = 0;
  for (std::size_t k = 0; k < moved.size(); ++k) differing += moved[k] != screen_.image.pixels[k];
  EXPECT_EQ(differing, 0u);
}

TEST_F(ResultMarkTool, TenClicksAddTenMarksAndTheEleventhIsRefused) {
  add_marks(10);
  EXPECT_EQ(tools().m_nToolMode, 110);
  EXPECT_EQ(count(), 10);
  EXPECT_DOUBLE_EQ(mark(9).x, 90.0);
  prompt_.expect("入射波", kLimitText, platform::Answer::Ok);
  click(client_of(50.0, 50.0));
  EXPECT_EQ(count(), 10);
  EXPECT_TRUE(doc_.IsModified());
}

TEST_F(ResultMarkTool, DeletingMarkTwoOfFourMovesTheLaterOnesDownAndLeavesNoStroke) {
  add_marks(4);
  command(ID_NYUSYA_SYOUKYO);
  EXPECT_EQ(tools().m_nToolMode, 112);
  click(client_of(10.0, 1.0));
  ASSERT_EQ(count(), 3);
  EXPECT_DOUBLE_EQ(mark(1).x, 20.0);
  EXPECT_DOUBLE_EQ(mark(2).x, 30.0);
  EXPECT_DOUBLE_EQ(mark(3).x, 0.0);
  EXPECT_DOUBLE_EQ(mark(3).y, 0.0);
  // Three marks drawn (each a polyline and a shaft) and none left over.
  EXPECT_EQ(xor_strokes(), 6u);
  command(ID_NYUSYA_SYOUKYO);
  for (int k = 0; k < 3; ++k) click(client_of(0.0, 0.0));
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(xor_strokes(), 0u);
  // Deleting and adding again works.
  add_marks(1);
  EXPECT_EQ(count(), 1);
}

TEST_F(ResultMarkTool, WithOneMarkAnyClickPicksItTheNextMovesItAndRightUnpicks) {
  add_marks(1);
  doc_.SetModifiedFlag(false);
  command(ID_NYUSYA_IDOU);
  EXPECT_EQ(tools().m_nPickNyusya, -1);
  click(client_of(-100.0, 80.0));
  EXPECT_EQ(tools().m_nPickNyusya, 0);
  EXPECT_FALSE(doc_.IsModified());
  click(client_of(20.0, 30.0));
  EXPECT_DOUBLE_EQ(mark(0).x, 20.0);
  EXPECT_DOUBLE_EQ(mark(0).y, 30.0);
  EXPECT_EQ(tools().m_nPickNyusya, 0);
  EXPECT_TRUE(doc_.IsModified());
  right();
  EXPECT_EQ(tools().m_nPickNyusya, -1);
  EXPECT_EQ(tools().m_nToolMode, 111);
  EXPECT_EQ(xor_strokes(), 2u);
  right();
  EXPECT_EQ(tools().m_nToolMode, 0);
}

TEST_F(ResultMarkTool, MoveAndDeleteWithoutMarksDoNothing) {
  for (const int id : {ID_NYUSYA_IDOU, ID_NYUSYA_SYOUKYO}) {
    command(id);
    click(client_of(0.0, 0.0));
    EXPECT_EQ(tools().m_nPickNyusya, -1);
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(doc_.IsModified());
  }
}

TEST_F(ResultMarkTool, AClickMovesTheFrameCentre) {
  command(ID_WAKU_HAITI);
  click(client_of(30.0, -20.0));
  EXPECT_EQ(tools().m_nToolMode, 100);
  EXPECT_DOUBLE_EQ(doc_.m_Inf.m_dFrameCenterX, 30.0);
  EXPECT_DOUBLE_EQ(doc_.m_Inf.m_dFrameCenterY, -20.0);
  EXPECT_TRUE(doc_.IsModified());
}

TEST_F(ResultMarkTool, TheNorthMarkIsPlacedAndUnsetBothMarkingTheDocument) {
  command(ID_JIHOKU_SETTEI);
  click(client_of(10.0, 20.0));
  EXPECT_EQ(tools().m_nToolMode, 109);
  EXPECT_DOUBLE_EQ(doc_.m_Inf.m_ptNorth.x, 10.0);
  EXPECT_DOUBLE_EQ(doc_.m_Inf.m_ptNorth.y, 20.0);
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_GT(xor_strokes(), 0u);

  doc_.SetModifiedFlag(false);
  command(ID_JIHOKU_SYOUKYO);
  EXPECT_DOUBLE_EQ(doc_.m_Inf.m_ptNorth.x, kNorthNotPlaced);
  EXPECT_DOUBLE_EQ(doc_.m_Inf.m_ptNorth.y, kNorthNotPlaced);
  EXPECT_EQ(tools().m_nToolMode, 109);
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(xor_strokes(), 0u);
}

}  // namespace

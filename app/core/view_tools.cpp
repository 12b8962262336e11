#include "app/core/view_tools.h"

#include <memory>

#include "app/core/view.h"
#include "editing/rotation_tool.h"
#include "model/vorn_windoc.h"

namespace {

// The tool host of a view.
class ViewToolHost final : public ToolHost {
 public:
  ViewToolHost(CVORN_WINView& view, platform::Prompt& prompt) : view_(view), prompt_(prompt) {}

  CVORN_WINDoc& document() override { return *view_.GetDocument(); }
  ToolState& tools() override { return view_.tool_state; }
  CGamen& screen() override { return view_.m_Gamen; }
  platform::Prompt& prompt() override { return prompt_; }
  void draw_now(const std::function<void(platform::DrawContext&)>& draw) override {
    if (view_.window()) view_.window()->draw_on_client(draw);
  }
  void redraw() override { view_.OnHjSaihyouji(); }
  void plan_changed() override {
    document().SetModifiedFlag();
    view_.OnHjSaihyouji();
  }
  void fit_whole_plan() override { view_.OnHjZentai(); }

 private:
  CVORN_WINView& view_;
  platform::Prompt& prompt_;
};

struct ViewTools {
  ViewTools(CVORN_WINView& view, platform::Prompt& prompt, PointToolDialogs dialogs)
      : host(view, prompt), points(host, std::move(dialogs)), rotation(host) {}
  ViewToolHost host;
  PointTools points;
  RotationTool rotation;
};

using Handler = std::function<void(const platform::ViewEvent&)>;
using Answer = std::function<ToolAnswer(ViewTools&, int mode, const platform::ViewEvent&)>;

// Puts the families' answer in front of the view's handler: the view's
// runs when no family handles the event.
void in_front(Handler& slot, std::shared_ptr<ViewTools> tools, CVORN_WINView& view, Answer answer) {
  slot = [previous = slot, tools, &view, answer](const platform::ViewEvent& e) {
    if (answer(*tools, view.tool_state.m_nToolMode, e) == ToolAnswer::Handled) return;
    if (previous) previous(e);
  };
}

}  // namespace

void equip_view_tools(CVORN_WINView& view, platform::Prompt& prompt, PointToolDialogs dialogs) {
  auto tools = std::make_shared<ViewTools>(view, prompt, std::move(dialogs));
  PointTools& points = tools->points;
  const std::pair<int, void (PointTools::*)()> commands[] = {
      {ID_TEN_TUIKA, &PointTools::OnTenTuika},       {ID_TEN_SETTEI, &PointTools::OnTenSettei},
      {ID_TEN_SAKUJYO, &PointTools::OnTenSakujyo},   {ID_TEN_IDOU, &PointTools::OnTenIdou},
      {ID_TEN_SINSYUKU, &PointTools::OnTenSinsyuku}, {ID_TEN_SUIASI, &PointTools::OnTenSuiasi},
      {ID_TEN_KAKUHANA, &PointTools::OnTenKakuhana}, {ID_TEN_ZAHYOU, &PointTools::OnTenZahyou},
  };
  for (const auto& [id, handler] : commands) view.commands().bind(id, [tools, &points, handler] { (points.*handler)(); });
  view.commands().bind(ID_HJ_KAITEN, [tools] { tools->rotation.OnHjKaiten(); });

  in_front(view.mouse.left_down, tools, view, [](ViewTools& t, int mode, const platform::ViewEvent& e) {
    if (PointTools::owns(mode)) return t.points.left_down(e);
    if (RotationTool::owns(mode)) return t.rotation.left_down(e);
    return ToolAnswer::Default;
  });
  in_front(view.mouse.left_up, tools, view, [](ViewTools& t, int mode, const platform::ViewEvent& e) {
    return PointTools::owns(mode) ? t.points.left_up(e) : ToolAnswer::Default;
  });
  in_front(view.mouse.move, tools, view, [](ViewTools& t, int mode, const platform::ViewEvent& e) {
    if (PointTools::owns(mode)) return t.points.move(e);
    if (RotationTool::owns(mode)) return t.rotation.move(e);
    return ToolAnswer::Default;
  });
  in_front(view.mouse.right_down, tools, view, [](ViewTools& t, int mode, const platform::ViewEvent& e) {
    return PointTools::owns(mode) ? t.points.right_down(e) : ToolAnswer::Default;
  });
  view.set_layer(CVORN_WINView::Layer::Selections, [tools, &view](platform::DrawContext& dc, int) {
    tools->points.paint(dc);
    view.draw_picked_points(dc);
  });
}

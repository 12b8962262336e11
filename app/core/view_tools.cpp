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

// The point tools as a family of the view's tool machine.
class PointFamily final : public ToolFamilyHandler {
 public:
  explicit PointFamily(std::shared_ptr<ViewTools> tools) : tools_(std::move(tools)) {}
  ToolFamily family() const override { return ToolFamily::Points; }
  ToolAnswer left_down(const platform::ViewEvent& e) override { return tools_->points.left_down(e); }
  ToolAnswer left_up(const platform::ViewEvent& e) override { return tools_->points.left_up(e); }
  ToolAnswer move(const platform::ViewEvent& e) override { return tools_->points.move(e); }
  ToolAnswer right_down(const platform::ViewEvent& e) override { return tools_->points.right_down(e); }
  void paint(platform::DrawContext& dc) override { tools_->points.paint(dc); }

 private:
  std::shared_ptr<ViewTools> tools_;
};

// The screen rotation as a family of the view's tool machine.
class RotationFamily final : public ToolFamilyHandler {
 public:
  explicit RotationFamily(std::shared_ptr<ViewTools> tools) : tools_(std::move(tools)) {}
  ToolFamily family() const override { return ToolFamily::Rotation; }
  ToolAnswer left_down(const platform::ViewEvent& e) override { return tools_->rotation.left_down(e); }
  ToolAnswer move(const platform::ViewEvent& e) override { return tools_->rotation.move(e); }

 private:
  std::shared_ptr<ViewTools> tools_;
};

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

  view.machine().add(std::make_unique<PointFamily>(tools));
  view.machine().add(std::make_unique<RotationFamily>(tools));
}

/*
 * Connects a document to its window: draws the layers in a fixed order, hands mouse events to the
 * tool machine and answers commands and status texts. The constructor binds commands and painters
 * and then attaches to the document, which from then on reports changes through
 * document_changed(). Mouse events first update the position in tool_state and then reach the
 * machine. Screen repaints are requested from the window, while a fingerprint of the same drawing
 * code tells whether a dropped polygon needs one. Printing takes its own path, from building the
 * plot to freeing it.
 */
#include "app/core/view.h"

#include <cstdio>

#include "editing/modes/command_ids.h"
#include "app/core/menus.h"
#include "editing/tools/area_tool.h"
#include "editing/modes/tool_modes.h"
#include "model/change/vorn_windoc.h"
#include "platform/fingerprint_context.h"

namespace {

// The view's own commands of the document menu: every id of the menu
// tables below 57000 that is not an application command.
bool is_view_command(int id) {
  return id < 57000 && id != ID_OUTLINE_FINDER && id != ID_APP_FAQ && id != ID_APP_UPDATE &&
         id != ID_APP_REVREC && id != ID_APP_NEWEVER;
}

// The tab goes first, then everything from the "(&" on, so "Zoom(&Z)\tF5" becomes "Zoom".
std::string menu_text_without_marks(const char* text) {
  std::string out(text);
  if (const auto tab = out.find('\t'); tab != std::string::npos) out.erase(tab);
  if (const auto paren = out.find("(&"); paren != std::string::npos) out.erase(paren);
  return out;
}

}  // namespace

// Base classes are constructed before members, so ToolStateRequests receives a reference to a
// tool_state that does not exist yet and must not be read in that constructor. Attaching comes
// last, when painters and commands are in place.
CVORN_WINView::CVORN_WINView(CVORN_WINDoc& document, platform::Prompt& prompt)
    : ToolStateRequests(tool_state), attached_to_(document), document_(document), prompt_(prompt) {
  bind_commands();
  set_layer(Layer::WaterAreas, [this](platform::DrawContext& dc, int) { draw_mz_block(dc); });
  // Within the plan, later calls draw over earlier ones: points lie over blocks, and the
  // computation rectangle over both.
  set_layer(Layer::Plan, [this](platform::DrawContext& dc, int) {
    draw_line_0(dc);
    draw_line_1(dc);
    draw_block(dc);
    draw_point(dc);
    draw_calrect(dc);
  });
  set_layer(Layer::Rubber, [this](platform::DrawContext& dc, int) { draw_rabrect(dc); });
  set_layer(Layer::Selections, [this](platform::DrawContext& dc, int) { machine_.paint(dc); });
  attached_to_.AttachView(this);
}

CVORN_WINView::~CVORN_WINView() {
  attached_to_.DetachView(this);
}

void CVORN_WINView::bind_commands() {
  // Until their part of the program is built, the commands answer that
  // they are not available yet; the parts bind their handlers over these.
  for (const CommandText& t : command_texts())
    if (is_view_command(t.id)) commands_.bind_placeholder(t.id, [this, id = t.id] { not_available(id); });
  commands_.bind(ID_HJ_SAIHYOUJI, [this] { OnHjSaihyouji(); });
  commands_.bind(ID_HJ_ZENTAI, [this] { OnHjZentai(); });
  commands_.bind(ID_HJ_KIJYUN, [this] { OnHjKijyun(); });
  equip_machine();
}

// An id missing from the menu table is named by its number.
void CVORN_WINView::not_available(int id) {
  const CommandText* t = find_command_text(id);
  const std::string name = t ? menu_text_without_marks(t->text) : std::to_string(id);
  prompt_.tell("「" + name + "」はまだ使用できません。", "Kestrow", platform::Icon::Information);
}

// The cover function may have to make its picture, so it is asked only while the colour map is on.
// If it is unset or answers false, the clip box is filled black.
void CVORN_WINView::OnEraseBkgnd(platform::DrawContext& dc) const {
  // The colour map's picture is copied over every pixel of the client
  // area; black under it would never show.
  if (document_.m_Inf.m_nColorMap == 1 && background_cover_ && background_cover_(dc)) return;
  dc.fill_rect(dc.clip_box(), {0, 0, 0});
}

// A layer without a painter is skipped, so layers may be supplied later or not at all.
void CVORN_WINView::paint(Layer layer, platform::DrawContext& dc) {
  const auto it = layers_.find(layer);
  if (it != layers_.end() && it->second) it->second(dc, 0);
}

void CVORN_WINView::OnDraw(platform::DrawContext& dc) {
  if (document_.m_Inf.m_nColorMap == 1) paint(Layer::ColourMap, dc);
  if (tool_state.m_bDspSuisin == 1) paint(Layer::WaterAreas, dc);
  paint(Layer::Plan, dc);
  if (rubber_line_shown()) paint(Layer::Rubber, dc);
  paint(Layer::Selections, dc);
  paint(Layer::Marks, dc);
  // The drag rectangle comes last: its moves draw it in XOR on the screen
  // as it is, over every layer.
  machine_.paint_drag(dc);
}

// The mode alone is not enough: the line must also have been set, otherwise there is nothing to
// draw yet.
bool CVORN_WINView::rubber_line_shown() const {
  const int mode = tool_state.m_nToolMode;
  const bool rubber_mode = mode == kModeConnectEnd || mode == kModeLineAddEnd || mode == kModeRotationDirection;
  return rubber_mode && tool_state.rubber_set();
}

void CVORN_WINView::OnPrint(platform::DrawContext& dc) {
  const platform::DeviceCaps caps = dc.caps();
  // Pixels per millimetre, from 25.4 mm to the inch: 600 dpi gives about 23.6. The measures are
  // stored before painting so that the layer painters can use them.
  m_dPxPerMmX = caps.dpi_x / 25.4;
  m_dPxPerMmY = caps.dpi_y / 25.4;
  m_rcDevice = {0, 0, caps.width_px, caps.height_px};
  // A plotter counts as a two-colour device whatever number it reports.
  m_nPrnColors = caps.plotter ? 2 : caps.colours;
  if (document_.m_Inf.m_nColorMap == 1 && is_colour_device(caps)) paint(Layer::PaperColourMap, dc);
  paint(Layer::PlotReplay, dc);
}

// The plot is made before the framework's preparation. If that is then cancelled, the display list
// is freed here; after success it stays until OnEndPrinting().
bool CVORN_WINView::OnPreparePrinting(const std::function<bool()>& framework_prepare) {
  if (!printing.make_plot) {
    prompt_.tell("「印刷」はまだ使用できません。", "Kestrow", platform::Icon::Information);
    return false;
  }
  if (printing.make_plot() < 0) return false;
  if (!framework_prepare()) {
    OnEndPrinting();
    return false;
  }
  return true;
}

void CVORN_WINView::OnEndPrinting() {
  if (printing.free_plot) printing.free_plot();
}

// Runs the real erase and draw code on a context that yields a number instead of a picture. The
// origin is shifted against the scroll position, so a scroll of (300, 200) gives (-300, -200).
std::uint64_t CVORN_WINView::repaint_fingerprint() {
  platform::FingerprintContext dc({m_nClientCX, m_nClientCY, 0, 0, 96, 96, -1, false});
  const platform::Point scroll = window_ ? window_->scroll_position() : platform::Point{};
  dc.set_viewport_origin({-scroll.x, -scroll.y});
  OnEraseBkgnd(dc);
  OnDraw(dc);
  return dc.fingerprint();
}

void CVORN_WINView::drop_averaging_polygon() {
  // The qualified name reaches the base version; an unqualified call would enter this override
  // again without end.
  repainting_what_changes([this] { ToolStateRequests::drop_averaging_polygon(); });
}

void CVORN_WINView::drop_deletion_polygon() {
  repainting_what_changes([this] { ToolStateRequests::drop_deletion_polygon(); });
}

// Costs two complete drawing passes but leaves the screen alone when the change makes no visible
// difference.
void CVORN_WINView::repainting_what_changes(const std::function<void()>& change) {
  const std::uint64_t shown = repaint_fingerprint();
  change();
  if (repaint_fingerprint() != shown) OnHjSaihyouji();
}

void CVORN_WINView::OnHjSaihyouji() {
  if (window_) window_->redraw();
}

std::string CVORN_WINView::OnUpdateStatus() const {
  const int mode = tool_state.m_nToolMode;
  return tool_mode_prompt(mode, mode == kModeComputationAreaDragged ? drag_mesh_count_now() : 0);
}

std::string CVORN_WINView::OnUpdateZahyou() const {
  double x = 0.0, y = 0.0;
  screen_to_world(tool_state.m_dMouseX, tool_state.m_dMouseY, x, y);
  char text[64];
  // Only x is padded, to 12 characters: 1234.5 and -20 give "    1234.500/-20.000". The size limit
  // cuts an extremely long number instead of overrunning the buffer.
  std::snprintf(text, sizeof text, "%12.3lf/%1.3lf", x, y);
  return text;
}

void CVORN_WINView::screen_to_world(double gx, double gy, double& x, double& y) const {
  // The conversion works in place, so the input is copied into the results first.
  x = gx;
  y = gy;
  m_Gamen.Cnv_G_to_K(x, y);
}

long CVORN_WINView::drag_mesh_count_now() const {
  const platform::Rect& r = tool_state.m_rcDrag[0];
  // The drag may run in either direction: left 300 and right 120 still give a width of 180.
  const int w = r.right > r.left ? r.right - r.left : r.left - r.right;
  const int h = r.bottom > r.top ? r.bottom - r.top : r.top - r.bottom;
  return drag_mesh_count(w, h, document_.m_CalArea.GetMeshPitch(), m_Gamen.GetScale());
}

platform::ViewEvent CVORN_WINView::event_at(platform::ViewEvent::Kind kind, int x, int y,
                                            platform::MouseButton button) const {
  const platform::Point s = window_ ? window_->scroll_position() : platform::Point{};
  return platform::make_view_event(kind, {x, y}, s, button, kind == platform::ViewEvent::Kind::Press ? button : 0u);
}

void CVORN_WINView::OnViewEvent(const platform::ViewEvent& event) {
  // Stored before the machine runs, so a tool reading the state finds the point of the current
  // event. These are scrolled coordinates, as screen_to_world() expects.
  tool_state.m_dMouseX = event.scrolled.x;
  tool_state.m_dMouseY = event.scrolled.y;
  machine_.handle(event);
}

void CVORN_WINView::equip_machine() {
  // The view's own families; the others come from the family table
  // (app/core/view_tool_families.h).
  machine_.add(std::make_unique<ZoomTool>(*this, *this));
  machine_.add(std::make_unique<AreaTool>(*this));
  // Comes after the families are added, so that the machine already holds them when it binds.
  machine_.bind_commands(commands_);
}

bool CVORN_WINView::computation_running() const { return document_.ComputationRunning(); }

void CVORN_WINView::follow_document_frame() { m_Gamen.SetAngle(document_.m_Inf.m_dScreenAngle); }

// The angle and the tools are updated before the repaint, which would otherwise draw with old
// values.
void CVORN_WINView::document_changed(const DocumentChange& change) {
  ++document_changes_;
  follow_document_frame();
  // A change without an origin never counts as the view's own, so it is repainted.
  const bool own = change.origin == this;
  machine_.document_changed(own);
  if (!own || change.repaint_origin) OnHjSaihyouji();
}

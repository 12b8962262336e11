#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "editing/machine/tool_host.h"
#include "editing/machine/tool_machine.h"
#include "editing/machine/tool_state.h"
#include "editing/machine/tool_state_requests.h"
#include "editing/modes/command_ids.h"
#include "editing/tools/zoom_tool.h"
#include "model/change/document_commit.h"
#include "model/geometry/gamen.h"
#include "platform/commands.h"
#include "platform/draw_context.h"
#include "platform/prompt.h"
#include "platform/view_event.h"
#include "platform/view_window.h"

// The view of a document window (plain C++): the tool state, the paint
// order of the layers, the status texts and the view's commands. What
// computation code asks of the view (its tool requests) is answered on its
// tool state. The Qt
// widget around it owns the back buffer, scrolls and forwards events.
class CVORN_WINDoc;
struct SolverProgressHost;

class CVORN_WINView : public ToolStateRequests, public ToolHost, public ZoomViewport {
 public:
  static constexpr int kScrollSize = 30000;
  static constexpr int kPageStep = 200;
  static constexpr int kLineStep = 50;
  static constexpr int kReferenceX = CGamen::kReferenceX;
  static constexpr int kReferenceY = CGamen::kReferenceY;

  // The paint layers other parts of the program may supply.
  enum class Layer { ColourMap, WaterAreas, Plan, Rubber, Selections, Marks, PaperColourMap, PlotReplay };
  // Draws a layer; `scrolled` 0 in the paint handler (the context is
  // already shifted), 1 for a client context after a pick.
  using LayerPainter = std::function<void(platform::DrawContext&, int scrolled)>;

  CVORN_WINView(CVORN_WINDoc& document, platform::Prompt& prompt);
  // Leaves the document's views.
  ~CVORN_WINView() override;

  // The document as the view's commands see it: they change it only
  // through a commit opened on door().
  const CVORN_WINDoc* GetDocument() const { return &document_; }

  // The screen transform of this view: its own zoom and scroll, the
  // document's screen angle (taken again whenever a commit is told).
  CGamen m_Gamen;

  // The tool state: picks, selections, the tool mode and what the tools
  // are entering.
  ToolState tool_state;
  int m_nClientCX = 0, m_nClientCY = 0;
  // The printing device while printing.
  int m_nPrnColors = 0;
  platform::Rect m_rcDevice{};
  double m_dPxPerMmX = 0.0, m_dPxPerMmY = 0.0;

  // --- commands ---
  platform::CommandTable& commands() { return commands_; }
  const platform::CommandTable& commands() const { return commands_; }

  // --- painting ---
  void set_layer(Layer layer, LayerPainter painter) { layers_[layer] = std::move(painter); }
  // Whether the colour map layer, painted first, will cover the whole clip
  // box of a context (it may make its picture to tell).
  using BackgroundCover = std::function<bool(const platform::DrawContext&)>;
  void set_background_cover(BackgroundCover cover) { background_cover_ = std::move(cover); }
  // Fills the context's clip box black, unless the colour map is on and
  // will cover it.
  void OnEraseBkgnd(platform::DrawContext& dc) const;
  // The paint handler on the screen: every layer in its order.
  void OnDraw(platform::DrawContext& dc);
  // The rubber line of the line and rotation tools is on the screen. Its
  // layer lies under the selections and the result layers, while the
  // mouse moves draw it in XOR over the screen as it is.
  bool rubber_line_shown() const;
  // The paint handler on a printer or the print preview: the device's
  // measures, then the paper colour map (colour devices only, when the
  // colour map is switched on) and the replay of the plot.
  void OnPrint(platform::DrawContext& dc);
  // --- printing (the plot file and its display list are bound here) ---
  struct PrintingHooks {
    // Builds the plot file and loads its display list; negative: refused
    // (the builder has said why).
    std::function<int()> make_plot;
    // Whether the plot made keeps its legend count and file name in the
    // settings: a print does, an export (which sets this false while it
    // makes its plot) does not.
    bool plot_keeps_figures = true;
    // Frees the display list.
    std::function<void()> free_plot;
    // The margins in mm (left, bottom) that the page adds to every plot
    // coordinate, as the last plot stored them.
    std::function<std::pair<double, double>()> plot_offsets;
  };
  PrintingHooks printing;
  bool printing_available() const { return static_cast<bool>(printing.make_plot); }
  // Before printing: the plot, then the framework's preparation (the print
  // dialog, or nothing for preview and direct printing). False: nothing is
  // printed and no display list is left.
  bool OnPreparePrinting(const std::function<bool()>& framework_prepare);
  void OnEndPrinting();

  // A colour device: not a plotter, and more than 2 colours or -1.
  static bool is_colour_device(const platform::DeviceCaps& caps) {
    return !caps.plotter && (caps.colours > 2 || caps.colours == -1);
  }
  // The general redraw request.
  void OnHjSaihyouji();
  // Tells that command `id` is not available yet (its part is not built).
  void not_available(int id);
  // The window the view shows in (set by the window; null while none).
  void set_window(platform::ViewWindow* window) { window_ = window; }
  platform::ViewWindow* window() const { return window_; }

  // --- plan drawing (the plan painters on this view, the rubber line, the picks) ---
  void draw_mz_block(platform::DrawContext& dc);
  void draw_line_0(platform::DrawContext& dc);
  void draw_line_1(platform::DrawContext& dc);
  void draw_block(platform::DrawContext& dc);
  void draw_point(platform::DrawContext& dc);
  void draw_calrect(platform::DrawContext& dc);
  void draw_rabrect(platform::DrawContext& dc);

  // --- initial update and fitting ---
  // Once the view has its size: the screen angle of the document, then
  // the whole plan fitted into the window.
  void OnInitialUpdate();
  void OnHjZentai();
  // The world box the last fit showed (whole plan or drawing frame).
  struct FittedBox {
    CPointD low{999999.999, 999999.999};
    CPointD high{-999999.999, -999999.999};
  };
  const FittedBox& fitted() const { return fitted_; }
  // The same fit, for callers outside the view.
  void disp_zentai() { OnHjZentai(); }
  // Fits the drawing frame into the window.
  void OnHjKijyun();

  // --- the tool machine: modes, mouse tools and their commands ---
  ToolMachine& machine() { return machine_; }
  // Arm zoom in (mode 10) or zoom out (mode 20); the interrupted mode is
  // kept in m_nPrevMode.
  void OnHjKakudai() { machine_.enter(kModeZoomIn); }
  void OnHjSyukusyou() { machine_.enter(kModeZoomOut); }
  // Shows or hides the reflection coefficients beside the lines.
  void OnDspHansya() { commands_.dispatch(ID_DSP_HANSYA); }
  // A commit of the document was applied (or a repaint of every view was
  // asked for): the transform takes the document's screen angle (a turn
  // from any window turns this one about its reference point, zoom and
  // scroll kept), the tools check what they hold, then the view repaints,
  // unless the change was this view's own and drawn already.
  void document_changed(const DocumentChange& change) override;
  // How many changes of the document this view was told of: what it keeps
  // of the document's drawing is made again after one.
  long document_changes() const { return document_changes_; }
  // The origin of the commits of this view's commands.
  const DocumentView* origin_view() const override { return this; }

  // --- what the tools need of the view (their host) ---
  const CVORN_WINDoc& document() override { return document_; }
  DocumentDoor door() override { return DocumentDoor(attached_to_, this); }
  ToolState& tools() override { return tool_state; }
  CGamen& screen() override { return m_Gamen; }
  platform::Prompt& prompt() override { return prompt_; }
  void draw_now(const std::function<void(platform::DrawContext&)>& draw) override {
    if (window_) window_->draw_on_client(draw);
  }
  void redraw() override { OnHjSaihyouji(); }
  std::uint64_t repaint_fingerprint() override;
  void enter_mode(int mode, ModeEntry entry = ModeEntry::Command) override { machine_.enter(mode, entry); }
  // A mode a command of the computation code asks for: entered through the
  // tool machine, as the mode's command does.
  void enter_tool_mode(int mode) override { machine_.enter(mode); }
  // A polygon being entered that a command drops takes its band off the
  // screen with a repaint.
  void drop_averaging_polygon() override;
  void drop_deletion_polygon() override;
  void fit_whole_plan() override { OnHjZentai(); }
  platform::Size client_size() const override { return {m_nClientCX, m_nClientCY}; }
  void scroll_to(int x, int y) override {
    if (window_) window_->scroll_to(x, y);
  }

  // --- status bar ---
  std::string OnUpdateStatus() const;
  std::string OnUpdateZahyou() const;
  // The world point of a scroll-space point.
  void screen_to_world(double gx, double gy, double& x, double& y) const;
  // The mesh count that tool mode 82 shows (the drag rectangle).
  long drag_mesh_count_now() const;

  void OnSize(int cx, int cy) {
    m_nClientCX = cx;
    m_nClientCY = cy;
  }

  // --- input: every mouse event of the client area arrives here;
  // the position is kept, then the tool machine takes it (the one door
  // of the events into the tools) ---
  void OnViewEvent(const platform::ViewEvent& event);
  // The same events from client points, at the window's scroll position.
  void OnLButtonDown(int x, int y) { OnViewEvent(event_at(platform::ViewEvent::Kind::Press, x, y, platform::kLeftButton)); }
  void OnLButtonUp(int x, int y) { OnViewEvent(event_at(platform::ViewEvent::Kind::Release, x, y, platform::kLeftButton)); }
  void OnRButtonDown(int x, int y) { OnViewEvent(event_at(platform::ViewEvent::Kind::Press, x, y, platform::kRightButton)); }
  void OnMouseMove(int x, int y) { OnViewEvent(event_at(platform::ViewEvent::Kind::Move, x, y, platform::kNoButton)); }
  // The cursor of the current tool mode.
  ToolCursor cursor() const { return tool_cursor(tool_state.m_nToolMode); }
  bool magnifier_cursor() const { return cursor() == ToolCursor::Magnifier; }

  // The progress host the solver libraries are to show their box through
  // (the GUI's in the program; null: their terminal host).
  const SolverProgressHost* progress_host = nullptr;
  // A computation of the document, started from this window or another (or
  // found running under its data), still runs.
  bool computation_running() const override;

 private:
  void bind_commands();
  // The tool machine with the view's own families (zoom, computation
  // area), bound as the view's event handlers.
  void equip_machine();
  // The reference point to the client centre; scroll (x, y), repaint.
  void show_reference_at(int scroll_x, int scroll_y);
  // The transform's angle becomes the document's screen angle.
  void follow_document_frame();
  platform::ViewEvent event_at(platform::ViewEvent::Kind kind, int x, int y, platform::MouseButton button) const;
  void paint(Layer layer, platform::DrawContext& dc);
  // Makes the change of the tool state, then repaints when a repaint would
  // now draw otherwise.
  void repainting_what_changes(const std::function<void()>& change);

  // The document the view is attached to: its door and its list of views
  // only.
  CVORN_WINDoc& attached_to_;
  const CVORN_WINDoc& document_;
  platform::Prompt& prompt_;
  platform::CommandTable commands_;
  std::map<Layer, LayerPainter> layers_;
  BackgroundCover background_cover_;
  platform::ViewWindow* window_ = nullptr;
  long document_changes_ = 0;
  FittedBox fitted_;
  ToolMachine machine_{*this};
};

// The tool machine checks what its document saves at every event and every
// entering of a mode (test builds): a change of it made without a commit,
// with a view attached, stops the next one.
#include <gtest/gtest.h>

#include "editing/machine/tool_machine.h"
#include "editing/machine/tool_state.h"
#include "model/change/vorn_windoc.h"
#include "model/geometry/gamen.h"
#include "model/plan/commit_check.h"
#include "platform/headless/scripted_prompt.h"

namespace {

// A host with no families and no window: the machine alone.
class BareHost final : public ToolHost {
 public:
  explicit BareHost(CVORN_WINDoc& doc) : doc_(doc) { doc_.AttachView(this); }
  ~BareHost() override { doc_.DetachView(this); }
  void document_changed(const DocumentChange&) override {}
  const CVORN_WINDoc& document() override { return doc_; }
  DocumentDoor door() override { return DocumentDoor(doc_, this); }
  ToolState& tools() override { return tools_; }
  CGamen& screen() override { return screen_; }
  platform::Prompt& prompt() override { return prompt_; }
  void draw_now(const std::function<void(platform::DrawContext&)>&) override {}
  void redraw() override {}
  std::uint64_t repaint_fingerprint() override { return 0; }
  bool computation_running() const override { return false; }
  void fit_whole_plan() override {}
  void enter_mode(int, ModeEntry) override {}

 private:
  CVORN_WINDoc& doc_;
  ToolState tools_;
  CGamen screen_;
  platform::ScriptedPrompt prompt_;
};

platform::ViewEvent move_to(int x, int y) {
  platform::ViewEvent e;
  e.client = e.scrolled = {x, y};
  return e;
}

TEST(SavedStateEvents, ASettingWrittenWithoutACommitStopsTheNextToolEvent) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const bool was_on = stops_on_write_without_commit();
  stop_on_write_without_commit(true);
  CVORN_WINDoc doc;
  doc.OnNewDocument();
  BareHost host(doc);
  ToolMachine machine(host);
  machine.handle(move_to(10, 10));
  const CVORN_WINDoc& shown = host.document();
  EXPECT_DEATH(
      {
        const_cast<CVORN_WINDoc&>(shown).m_Inf.m_dScreenAngle = 30.0;
        machine.handle(move_to(11, 10));
      },
      "saves changed without a commit \\(found at a tool event\\)");
  EXPECT_DEATH(
      {
        const_cast<CVORN_WINDoc&>(shown).m_CalArea.SetMeshPitch(7.5);
        machine.enter(0);
      },
      "saves changed without a commit");
  machine.handle(move_to(12, 10));
  stop_on_write_without_commit(was_on);
}

}  // namespace

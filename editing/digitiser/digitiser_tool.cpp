/*
 * Ties the serial link to the reading and the window's tool state. Entering a mode starts the
 * link, whose records go through take into the reading; the result decides whether the view is
 * fitted or the reading closed. The right button, an ending code and the link's own end all pass
 * through close_reading, so link, chain and m_nTabPrevTen are reset together.
 */
#include "editing/digitiser/digitiser_tool.h"

#include "editing/machine/tool_state.h"
#include "editing/modes/tool_modes.h"
#include "model/change/vorn_windoc.h"
#include "platform/prompt.h"

DigitiserTool::DigitiserTool(ToolHost& host, DigitiserServices services)
    : host_(host), reading_(host.door().for_origin(kNoView), [&host] { host.redraw(); }), link_(std::move(services)) {}

void DigitiserTool::entered(int mode) {
  // Set before the running check, so that a reading in progress changes kind without its port
  // being opened again.
  reading_.set_kind(mode == kModeDigitiserLines ? DigitiserKind::Lines : DigitiserKind::Points);
  if (mode == kModeDigitiserLines) reading_.forget_previous();
  if (link_.running()) return;
  if (!link_.start([this](const DigitiserRecord& record) { take(record); },
                   [this](DigitiserEnd why) { ended(why); }))
    host_.prompt().tell(digitiser_open_message(link_.failure()), kDigitiserErrorCaption);
}

void DigitiserTool::close_reading() {
  link_.stop();
  reading_.forget_previous();
  host_.tools().m_nTabPrevTen = -1;
}

ToolAnswer DigitiserTool::right_down(const platform::ViewEvent&) {
  // Closes the reading only; the tool mode is not changed here.
  close_reading();
  return ToolAnswer::Default;
}

void DigitiserTool::take(const DigitiserRecord& record) {
  const DigitiserReading::Step step = reading_.take(record);
  ToolState& t = host_.tools();
  // Copied after every record, so a chain that has just ended shows as -1 without a case of its
  // own.
  t.m_nTabPrevTen = reading_.previous_point();
  if (step == DigitiserReading::Step::Changed) host_.fit_whole_plan();
  if (step == DigitiserReading::Step::ReadingEnded) end_reading();
}

void DigitiserTool::ended(DigitiserEnd why) {
  // Comes before the message, so the link is stopped and the mode left by the time the user is
  // told.
  end_reading();
  if (why == DigitiserEnd::Lost) host_.prompt().tell(kDigitiserLost, kDigitiserErrorCaption);
}

void DigitiserTool::end_reading() {
  close_reading();
  // Only a digitiser mode gives way; another tool in use stays.
  ToolState& t = host_.tools();
  if (t.m_nToolMode == kModeDigitiserPoints || t.m_nToolMode == kModeDigitiserLines)
    host_.enter_mode(kModeNone, ModeEntry::Step);
  host_.redraw();
}

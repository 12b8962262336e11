#pragma once

// The digitiser readings of a window as one family of the tool machine:
// point reading (mode 360) and line reading (370). Entering either mode
// starts the window's own reading (a port that cannot be opened gives the
// message and starts nothing); when a reading runs already only its kind
// changes. The reading goes on while other tools are used, until the right
// button in 360 or 370, a button code that ends it, the sheet set-up, a
// reading of another window or the window's end; a device that hangs up
// or fails ends it with a message.

#include "editing/digitiser/digitiser_link.h"
#include "editing/digitiser/digitiser_reading.h"
#include "editing/machine/tool_family.h"

class DigitiserTool final : public ToolFamilyHandler {
 public:
  DigitiserTool(ToolHost& host, DigitiserServices services);

  ToolFamily family() const override { return ToolFamily::Digitiser; }
  void entered(int mode) override;
  ToolAnswer right_down(const platform::ViewEvent& e) override;

  // Ends the window's reading.
  void close_reading();
  bool reading() const { return link_.running(); }

 private:
  void take(const DigitiserRecord& record);
  void ended(DigitiserEnd why);
  // Ends the reading and leaves a digitiser mode.
  void end_reading();

  ToolHost& host_;
  DigitiserReading reading_;
  // Last: stopped first when the window ends.
  DigitiserLink link_;
};

#pragma once

// The two exports as the tests expect them: command, file dialog, hand-off
// file, converter and the texts of its messages.

#include "editing/modes/command_ids.h"

struct ExpectedExport {
  int command;
  const char* title;
  const char* filter;
  const char* pattern;
  const char* extension;
  const char* handoff;
  const char* program;
  const char* caption;
  const char* not_started;
};

inline constexpr ExpectedExport kExpectedDxf{ID_FILE_DXFOUT, "DXFﾌｧｲﾙ出力", "Dxf Files (*.dxf)", "*.dxf", "dxf",
                                             "dxf_conv.tmp", "ostrel", "DXF_CONV",
                                             "DXFﾌｧｲﾙ変換ﾌﾟﾛｸﾞﾗﾑを起動できません。"};
inline constexpr ExpectedExport kExpectedZarn{ID_FILE_ZARNOUT, "Zarnﾌｧｲﾙ出力", "Zarn Files (*.zarn)", "*.zarn", "zarn",
                                              "zarn_conv.tmp", "tovrane", "ZARN_CONV",
                                              "Zarnﾌｧｲﾙ変換ﾌﾟﾛｸﾞﾗﾑを起動できません。"};

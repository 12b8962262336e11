/*
 * Supplies the menu tree and the status-bar pane labels as fresh vectors; each menu entry joins a
 * command id to its caption and a longer descriptive text.
 */
#include "depthcalc/ombry_commands.h"

using platform::MenuItem;

std::vector<MenuItem> ombry_menu() {
  return {
      MenuItem::popup("ﾌｧｲﾙ(&F)", {MenuItem::command(kCmdAppExit, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)",
                                                     "ｱﾌﾟﾘｹｰｼｮﾝを終了します")}),
      MenuItem::popup("ﾍﾙﾌﾟ(&H)", {MenuItem::command(kCmdAppAbout, "ﾊﾞｰｼﾞｮﾝ情報(&A)...",
                                                     "ﾌﾟﾛｸﾞﾗﾑの情報とﾊﾞｰｼﾞｮﾝを表示します")}),
  };
}

std::vector<const char*> ombry_status_indicators() { return {"ｶﾅ", "CAP", "NUM", "SCRL"}; }

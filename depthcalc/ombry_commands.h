#pragma once

#include <vector>

#include "platform/commands.h"

// The calculator's commands and its menu bar. Printing has no menu item:
// Ctrl+P prints the chart.
inline constexpr int kCmdAppExit = 57665;
inline constexpr int kCmdAppAbout = 57664;
inline constexpr int kCmdFilePrint = 57607;

std::vector<platform::MenuItem> ombry_menu();

// The version box: caption, version text and the status-bar panes.
inline constexpr const char* kAboutCaption = "ﾊﾞｰｼﾞｮﾝ情報";
inline constexpr const char* kAboutVersion = "ﾊﾞｰｼﾞｮﾝ " SYSTEM_VERSION_TEXT;
inline constexpr const char* kIdleMessage = "レディ";
std::vector<const char*> ombry_status_indicators();

#pragma once

// The version box "ﾊﾞｰｼﾞｮﾝ情報": the program's icon, its title with the
// edition in brackets, the version line read at start-up, and OK.

#include <string>

#include "platform/dialog_model.h"

class CAboutDlg : public platform::DialogModel {
 public:
  enum : int { kIcon = 1104, kTitle = 1103, kVersion = 1097 };

  // `version` is the text start-up read from "SYSVER.DAT".
  CAboutDlg(platform::Prompt& prompt, const std::string& version);
};

// The program's title as the version box shows it, the edition in brackets.
inline constexpr char kProgramTitleWithEdition[] = "Kestrow（水深変化モデル）";

// The program's icon, 32 x 32, drawn by code: waves on a harbour basin.
platform::PixelImage program_icon();

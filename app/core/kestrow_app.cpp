#include "app/core/kestrow_app.h"

#include <filesystem>
#include <sstream>

#include "app/core/app_globals.h"
#include "editing/modes/command_ids.h"
#include "platform/files.h"
#include "platform/text.h"

namespace fs = std::filesystem;
using platform::Icon;

namespace {

constexpr char kNoInstanceLockCaption[] = "Kestrow";
constexpr char kNoInstanceLockText[] =
    "二重起動を確認するためのロックファイルを作成できません。このまま起動します。";

bool exists_ignoring_case(const fs::path& folder, const std::string& name) {
  return platform::resolve_in_folder(folder, name).has_value();
}

// The lines of a start-folder text file, or nothing when it cannot be read.
std::optional<std::vector<std::string>> read_lines(const fs::path& file) {
  const auto found = platform::resolve_ignoring_case(file);
  if (!found) return std::nullopt;
  try {
    return platform::split_lines(platform::read_file_bytes(*found));
  } catch (const platform::FileError&) {
    return std::nullopt;
  }
}

bool is_web_address(const std::string& word) {
  auto starts = [&](const char* prefix) {
    const std::string p = prefix;
    return word.size() > p.size() && platform::names_equal_ignoring_case(word.substr(0, p.size()), p);
  };
  return starts("http://") || starts("https://");
}

}  // namespace

CVORN_WINApp::CVORN_WINApp(AppServices services, AppShell& shell)
    : services_(std::move(services)), shell_(shell) {
  commands_.bind(ID_HELP_FINDER, [this] { OnHelpFinder(); });
  commands_.bind(ID_OUTLINE_FINDER, [this] { OnOutlineFinder(); });
  commands_.bind(ID_APP_FAQ, [this] { OnAppFaq(); });
  commands_.bind(ID_APP_UPDATE, [this] { OnAppUpdate(); });
  commands_.bind(ID_APP_REVREC, [this] { OnAppRevrec(); });
  commands_.bind(ID_APP_NEWEVER, [this] { OnAppNewever(); },
                 [this] { return platform::CommandState{true, OnUpdateAppNewever()}; });
  commands_.bind(ID_APP_ABOUT, [this] { OnAppAbout(); });
}

bool CVORN_WINApp::InitInstance(const std::vector<std::string>& arguments) {
  // A second start ends without a word and touches nothing. Where no
  // lock can be made at all, the program starts and says so.
  switch (services_.instance_lock.try_acquire()) {
    case platform::InstanceLock::Outcome::Held:
      return false;
    case platform::InstanceLock::Outcome::Unavailable:
      services_.prompt.tell(kNoInstanceLockText, kNoInstanceLockCaption, Icon::Exclamation);
      break;
    case platform::InstanceLock::Outcome::Acquired:
      break;
  }

  const fs::path here = fs::current_path();
  for (const char* program : {kTovrane, kOstrel}) {
    if (exists_ignoring_case(here, program)) continue;
    services_.prompt.tell(std::string("実行ファイル[") + program +
                              "]が見つかりません。\nセットアップが正常に行われていない可能性があります。"
                              "\nシステムを終了します。",
                          "エラー");
    return false;
  }

  VERSION_NUMBER = 4;
  if (!shell_.create_main_frame()) return false;
  if (!shell_.process_command_line(arguments)) return end_start_up(true);
  shell_.show_main_window();

  gSysPath = fs::current_path().string();
  reset_computation_flag();
  read_version_text();

  shell_.show_splash();
  const int check = services_.profile.get_int(kSettings, kVerCheckFlag, 0);
  const platform::ProcessOutcome outcome = run_selmwick({check != 0 ? "true" : "false"});
  shell_.destroy_splash();
  if (outcome.started && outcome.exit_code == 3) return end_start_up(true);
  return true;
}

bool CVORN_WINApp::end_start_up(bool frame_made) {
  if (frame_made) shell_.destroy_main_frame();
  return false;
}

void CVORN_WINApp::read_version_text() {
  AppVer.clear();
  const auto lines = read_lines(start_folder_file("SYSVER.DAT"));
  auto unreadable = [this] { services_.prompt.tell("ﾊﾞｰｼﾞｮﾝが読み込めませんでした。", "SYSVER"); };
  if (!lines) return unreadable();
  if (lines->empty()) return;
  try {
    AppVer = platform::cp932_to_utf8(lines->front().substr(0, 1023));
  } catch (const platform::TextConversionError&) {
    // A version text that is no CP932 cannot be read either.
    unreadable();
  }
}

platform::ProcessOutcome CVORN_WINApp::run_selmwick(const std::vector<std::string>& arguments) {
  const auto program = platform::resolve_in_folder(gSysPath, kSelmwick);
  if (!program) return {};
  return services_.processes.run_and_wait(program->string(), arguments, gSysPath);
}

void CVORN_WINApp::open_manual(const std::string& name) {
  const auto path = platform::resolve_ignoring_case(start_folder_file(name));
  if (!path || !services_.processes.open_with_desktop(path->string()))
    services_.prompt.tell("PDFファイルを開けません。", "PDF");
}

void CVORN_WINApp::OnHelpFinder() { open_manual("kestrow.pdf"); }

void CVORN_WINApp::OnOutlineFinder() { open_manual("商品概説.pdf"); }

void CVORN_WINApp::OnAppFaq() {
  const std::string& address = services_.faq_address;
  if (address.empty()) {
    services_.prompt.tell("よくあるご質問のアドレスが設定されていません。", "FAQ");
    return;
  }
  // Only a web address is handed to the desktop.
  if (!is_web_address(address) || !services_.processes.open_with_desktop(address))
    services_.prompt.tell("よくあるご質問のページを開けません。", "FAQ");
}

void CVORN_WINApp::OnAppUpdate() {
  const auto lines = read_lines(start_folder_file("Selmwick.inf"));
  std::string word;
  if (lines && lines->size() >= 7) std::istringstream((*lines)[6].substr(0, 255)) >> word;
  // Only a web address is handed to the desktop; anything else in the
  // information file is refused like a missing file.
  if (!is_web_address(word)) {
    services_.prompt.tell("FILE OPEN ERROR", "INF");
    return;
  }
  services_.processes.open_with_desktop(word);
}

void CVORN_WINApp::OnAppRevrec() {
  if (!shell_.save_all_modified()) return;
  const platform::ProcessOutcome outcome = run_selmwick({});
  if (outcome.started && outcome.exit_code == 3) {
    shell_.discard_all_modified();
    shell_.post_close();
  }
}

void CVORN_WINApp::OnAppNewever() {
  const int value = services_.profile.get_int(kSettings, kVerCheckFlag, 0);
  services_.profile.set_int(kSettings, kVerCheckFlag, value == 0 ? 1 : 0);
}

bool CVORN_WINApp::OnUpdateAppNewever() const {
  return services_.profile.get_int(kSettings, kVerCheckFlag, 0) == 1;
}

void CVORN_WINApp::OnAppAbout() { shell_.show_about(); }

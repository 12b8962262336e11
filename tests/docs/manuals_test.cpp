// The two manuals built into the start folder: the help commands open them
// from a start folder, and their text reads as the system's own (what a
// reader looks up is there, the overview fits on two pages).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/core/app_globals.h"
#include "app/core/kestrow_app.h"
#include "model/command_ids.h"
#include "platform/headless/fake_processes.h"
#include "platform/headless/memory_profile.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/app/core/start_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kManuals = fs::path(MANUAL_DIR);
const std::string kOperation = "kestrow.pdf";
const std::string kOutline = "商品概説.pdf";

// A program without windows: the help commands need none.
class NoWindows final : public AppShell {
 public:
  bool create_main_frame() override { return true; }
  bool process_command_line(const std::vector<std::string>&) override { return true; }
  void show_main_window() override {}
  void show_splash() override {}
  void destroy_splash() override {}
  void destroy_main_frame() override {}
  bool save_all_modified() override { return true; }
  void discard_all_modified() override {}
  void post_close() override {}
  void show_about() override {}
};

// The text of a PDF with its line breaks and blanks taken out, so that a
// phrase broken over two lines is still found; page ends stay as '\f'.
std::string pdf_text(const fs::path& pdf) {
  const std::string command = std::string(PDFTOTEXT) + " -enc UTF-8 '" + pdf.string() + "' -";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string text;
  if (!pipe) return text;
  for (int c; (c = std::fgetc(pipe.get())) != EOF;)
    if (c != '\n' && c != ' ') text += static_cast<char>(c);
  return text;
}

TEST(Manuals, TheHelpCommandsOpenBothFromTheStartFolder) {
  TemporaryStartFolder folder("manuals");
  for (const std::string& name : {kOperation, kOutline})
    fs::copy_file(kManuals / fs::path(name), folder.path() / fs::path(name));
  gSysPath = folder.path().string();
  platform::ScriptedPrompt prompt;
  platform::FakeProcesses processes;
  platform::MemoryProfile profile;
  platform::InstanceLock lock{"Kestrow", folder.path().string()};
  NoWindows shell;
  CVORN_WINApp app(AppServices{prompt, processes, profile, lock, ""}, shell);
  app.commands().dispatch(ID_HELP_FINDER);
  app.commands().dispatch(ID_OUTLINE_FINDER);
  EXPECT_EQ(processes.opened(), (std::vector<std::string>{(folder.path() / kOperation).string(),
                                                          (folder.path() / fs::path(kOutline)).string()}));
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST(Manuals, TheOperationManualTellsTheWholeJob) {
  const std::string text = pdf_text(kManuals / kOperation);
  const char* topics[] = {"点追加", "線追加", "地形ブロック認識", "島堤", "水深線", "水域閉線", "地盤高", "入射順位",
                          "使用反射率設定", "完全吸収", "計算条件設定", "メッシュピッチ", "計算領域", "波高計算を開始します",
                          "コンター発生", "カラーコンター図", "全記入", "平均領域", "印刷", "Cadrune", "連続計算用データ作成",
                          "Ombry", "C/C0の変化率"};
  for (const char* topic : topics) EXPECT_NE(text.find(topic), std::string::npos) << topic;
}

TEST(Manuals, TheOverviewSaysWhatIsComputedAndItsLimitsOnTwoPages) {
  const std::string text = pdf_text(kManuals / fs::path(kOutline));
  for (const char* topic : {"回折係数", "境界要素法", "Helmholtz", "規則波", "不規則波", "限界", "水深を一定"})
    EXPECT_NE(text.find(topic), std::string::npos) << topic;
  const auto pages = std::count(text.begin(), text.end(), '\f');
  EXPECT_GE(pages, 1);
  EXPECT_LE(pages, 2);
}

}  // namespace
